#include "files/safe_save.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int FileLayer::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileLayer::Read(int fd, void* buffer, size_t count) { return ::read(fd, buffer, count); }
ssize_t FileLayer::Write(int fd, const void* buffer, size_t count) { return ::write(fd, buffer, count); }
int FileLayer::Fsync(int fd) { return ::fsync(fd); }
int FileLayer::Close(int fd) { return ::close(fd); }
int FileLayer::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileLayer::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int FileLayer::Futimens(int fd, const struct timespec times[2]) { return ::futimens(fd, times); }
int FileLayer::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileLayer::Unlink(const char* path) { return ::unlink(path); }
int FileLayer::Link(const char* existing, const char* newName) { return ::link(existing, newName); }

FileLayer& SystemFileLayer() {
  static FileLayer layer;
  return layer;
}

std::string TemporaryNameFor(const std::string& name) { return name + ".new"; }

namespace {
// The previous backup is kept under this name until the new file is in place.
std::string AsideNameFor(const std::string& backupName) { return backupName + ".old"; }

std::string DirectoryOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

std::string BaseNameOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Closes fd, keeping the errno of an earlier failure.
void CloseQuietly(FileLayer& files, int fd) {
  const int saved = errno;
  files.Close(fd);
  errno = saved;
}

void UnlinkQuietly(FileLayer& files, const std::string& path) {
  const int saved = errno;
  files.Unlink(path.c_str());
  errno = saved;
}

void RenameQuietly(FileLayer& files, const std::string& from, const std::string& to) {
  const int saved = errno;
  files.Rename(from.c_str(), to.c_str());
  errno = saved;
}

// Writes all of contents, continuing after short writes. A write that makes no progress
// counts as a full disk.
bool WriteAll(FileLayer& files, int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t written = files.Write(fd, contents.data() + done, contents.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Creates path with contents, gives it the times when they are given, and flushes it to the
// disk. On failure the file is removed again and errno tells why.
bool WriteFlushedFile(FileLayer& files, const std::string& path, const std::string& contents,
                      const struct timespec* times) {
  const int fd = files.Open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(files, fd, contents) && (times == nullptr || files.Futimens(fd, times) == 0) &&
                       files.Fsync(fd) == 0;
  if (!written) {
    CloseQuietly(files, fd);
    UnlinkQuietly(files, path);
    return false;
  }
  if (files.Close(fd) != 0) {
    UnlinkQuietly(files, path);
    return false;
  }
  return true;
}

// Makes the renames in the directory durable.
bool SyncDirectory(FileLayer& files, const std::string& directory) {
  const int fd = files.Open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  if (files.Fsync(fd) != 0) {
    CloseQuietly(files, fd);
    return false;
  }
  return files.Close(fd) == 0;
}

// 1 when path exists, 0 when it does not, -1 when that cannot be told (errno set).
// A directory under a data file's name is refused.
int ExistsAsFile(FileLayer& files, const std::string& path) {
  struct stat info {};
  if (files.Stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      errno = EISDIR;
      return -1;
    }
    return 1;
  }
  return errno == ENOENT ? 0 : -1;
}

void Fail(SaveOutcome& outcome, const std::string& what) {
  outcome.saved = false;
  outcome.message = what + ": " + std::strerror(errno);
}

// True when the file system has no second names for a file, so the old file has to be moved.
bool WithoutHardLinks(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
         error == ENOSYS;
}

// The new file, already flushed under its temporary name, replaces the previous one, which
// becomes the backup. The backup is made as a second name of the previous file, so the file's
// own name always holds a complete table; where the file system cannot do that, the previous
// file is moved instead. Every step is undone when a later one fails.
bool ReplacePreviousFile(FileLayer& files, const std::string& name, const std::string& backupName,
                         const std::string& temporary, bool backupExists) {
  const std::string aside = AsideNameFor(backupName);
  if (backupExists && files.Rename(backupName.c_str(), aside.c_str()) != 0) return false;
  auto restoreBackup = [&] {
    if (backupExists) RenameQuietly(files, aside, backupName);
  };
  const bool linked = files.Link(name.c_str(), backupName.c_str()) == 0;
  if (!linked && (!WithoutHardLinks(errno) || files.Rename(name.c_str(), backupName.c_str()) != 0)) {
    restoreBackup();
    return false;
  }
  if (files.Rename(temporary.c_str(), name.c_str()) != 0) {
    if (linked) {
      UnlinkQuietly(files, backupName);  // the file itself never moved
    } else {
      RenameQuietly(files, backupName, name);
    }
    restoreBackup();
    return false;
  }
  if (!SyncDirectory(files, DirectoryOf(name))) {
    RenameQuietly(files, name, temporary);
    RenameQuietly(files, backupName, name);
    restoreBackup();
    return false;
  }
  if (backupExists) files.Unlink(aside.c_str());  // a left-over copy of an old backup harms nothing
  return true;
}

// There was no previous file: the new one goes into place, preceded, when the rule asks for it
// and there is no backup, by a copy of it with the same date.
bool PlaceFirstFile(FileLayer& files, const std::string& name, const std::string& backupName,
                    const std::string& temporary, const std::string& contents, bool makeBackupCopy) {
  if (makeBackupCopy) {
    struct stat written {};
    if (files.Stat(temporary.c_str(), &written) != 0) return false;
    const struct timespec times[2] = {written.st_atim, written.st_mtim};
    const std::string backupTemporary = TemporaryNameFor(backupName);
    if (!WriteFlushedFile(files, backupTemporary, contents, times)) return false;
    if (files.Rename(backupTemporary.c_str(), backupName.c_str()) != 0) {
      UnlinkQuietly(files, backupTemporary);
      return false;
    }
  }
  auto removeBackupCopy = [&] {
    if (makeBackupCopy) UnlinkQuietly(files, backupName);
  };
  if (files.Rename(temporary.c_str(), name.c_str()) != 0) {
    removeBackupCopy();
    return false;
  }
  if (!SyncDirectory(files, DirectoryOf(name))) {
    RenameQuietly(files, name, temporary);
    removeBackupCopy();
    return false;
  }
  return true;
}
}  // namespace

void SaveFileSafely(const std::string& name, const std::string& backupName, const std::string& contents,
                    BackupRule rule, SaveOutcome& outcome, FileLayer& files) {
  const std::string what = "Could not save " + BaseNameOf(name);
  const std::string temporary = TemporaryNameFor(name);
  outcome = SaveOutcome{};

  const int previous = ExistsAsFile(files, name);
  if (previous < 0) return Fail(outcome, what);
  const int backup = rule == BackupRule::kNone ? 0 : ExistsAsFile(files, backupName);
  if (backup < 0) return Fail(outcome, what);

  if (!WriteFlushedFile(files, temporary, contents, nullptr)) return Fail(outcome, what);

  bool placed = false;
  if (rule == BackupRule::kNone) {
    placed = files.Rename(temporary.c_str(), name.c_str()) == 0 && SyncDirectory(files, DirectoryOf(name));
  } else if (previous == 1) {
    placed = ReplacePreviousFile(files, name, backupName, temporary, backup == 1);
  } else {
    placed = PlaceFirstFile(files, name, backupName, temporary, contents,
                            rule == BackupRule::kPreviousOrCopy && backup == 0);
  }
  if (!placed) {
    UnlinkQuietly(files, temporary);
    return Fail(outcome, what);
  }
  outcome.saved = true;
}

namespace {
// Reads everything from fd; the size it had when opened must not change meanwhile.
bool ReadOpenFile(FileLayer& files, int fd, const std::string& name, std::string& contents, std::string& message) {
  struct stat before {};
  if (files.Fstat(fd, &before) != 0) {
    message = name + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISDIR(before.st_mode)) {
    message = name + " is a directory";
    return false;
  }
  contents.clear();
  char buffer[4096];
  for (;;) {
    const ssize_t got = files.Read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      message = name + ": " + std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  struct stat after {};
  if (files.Fstat(fd, &after) != 0 || after.st_size != before.st_size ||
      contents.size() != static_cast<std::size_t>(before.st_size)) {
    message = name + " changed while it was read";
    return false;
  }
  return true;
}
}  // namespace

bool ReadWholeFile(const std::string& name, std::string& contents, std::string& message, FileLayer& files) {
  message.clear();
  const int fd = files.Open(name.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    message = name + ": " + std::strerror(errno);
    return false;
  }
  const bool read = ReadOpenFile(files, fd, name, contents, message);
  files.Close(fd);
  if (!read) contents.clear();
  return read;
}

void CopyFileSafely(const std::string& source, const std::string& destination, SaveOutcome& outcome,
                    FileLayer& files) {
  outcome = SaveOutcome{};
  const std::string what = "Could not copy " + BaseNameOf(source) + " to " + BaseNameOf(destination);
  std::string contents;
  std::string readMessage;
  struct stat info {};
  if (files.Stat(source.c_str(), &info) != 0) return Fail(outcome, what);
  if (!ReadWholeFile(source, contents, readMessage, files)) {
    outcome.message = what + ": " + readMessage;
    return;
  }
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  const std::string temporary = TemporaryNameFor(destination);
  if (!WriteFlushedFile(files, temporary, contents, times)) return Fail(outcome, what);
  if (files.Rename(temporary.c_str(), destination.c_str()) != 0 || !SyncDirectory(files, DirectoryOf(destination))) {
    UnlinkQuietly(files, temporary);
    return Fail(outcome, what);
  }
  outcome.saved = true;
}
