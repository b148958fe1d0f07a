#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/file_names.h"
#include "files/temporary_file.h"

namespace {
// Where the file system has no hard links, the previous backup is moved to this name until the
// new file is in place (a rename, which never follows a link under the name).
std::string AsideNameFor(const std::string& backupName) { return backupName + ".old"; }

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
bool WriteAll(FileLayer& files, int fd, const char* bytes, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t written = files.Write(fd, bytes + done, count - done);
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

constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0644;

// Gives the new file the previous one's permissions. A file system that keeps none (it
// refuses the change) still takes the file.
void KeepMode(FileLayer& files, int fd, mode_t mode) {
  const int saved = errno;
  files.Fchmod(fd, mode & kPermissionBits);
  errno = saved;
}

// Writes contents to a new temporary file beside name, gives it the permissions and the times
// when they are given, and flushes it to the disk; temporary is its name. The file stays open,
// and so locked as in use, until the caller has renamed it into place (CloseTemporary): another
// program's clearing of leftovers never takes a file whose writer still holds it. -1 on failure,
// with the file removed again and errno telling why.
int WriteFlushedFile(FileLayer& files, const std::string& name, const std::string& contents,
                     const struct timespec* times, const mode_t* mode, std::string& temporary) {
  const int fd = CreateTemporaryFile(files, name, mode != nullptr ? (*mode & 0777) : kNewFileMode, temporary);
  if (fd < 0) return -1;
  bool written = WriteAll(files, fd, contents.data(), contents.size());
  if (written && mode != nullptr) KeepMode(files, fd, *mode);
  written = written && (times == nullptr || files.Futimens(fd, times) == 0) && files.Fsync(fd) == 0;
  if (!written) {
    UnlinkQuietly(files, temporary);  // before the close, which gives up the lock
    CloseQuietly(files, fd);
    return -1;
  }
  return fd;
}

// Lets go of a temporary file once it is in place or removed. Its data were flushed before, so
// what the close says changes nothing.
void CloseTemporary(FileLayer& files, int fd) { CloseQuietly(files, fd); }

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

// What stands under a name that a save replaces.
enum class Previous { kNone, kFile, kRefused };

// Looks at path; info is filled for a file. A directory under a data file's name is refused,
// and for the data file itself (checkFile) anything that is not a plain file or that is
// read-only: the reason says why.
Previous LookAtPrevious(FileLayer& files, const std::string& path, bool checkFile, struct stat& info,
                        std::string& reason) {
  if (files.Stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return Previous::kNone;
    reason = std::strerror(errno);
    return Previous::kRefused;
  }
  if (S_ISDIR(info.st_mode)) {
    reason = std::strerror(EISDIR);
    return Previous::kRefused;
  }
  if (!checkFile) return Previous::kFile;
  if (!S_ISREG(info.st_mode)) {
    reason = "it is not a plain file";
    return Previous::kRefused;
  }
  // No write permission for anyone: read-only even for the superuser, whom access() lets write.
  const bool readOnly = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                        (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES);
  if (readOnly) {
    reason = "the file is read-only";
    return Previous::kRefused;
  }
  return Previous::kFile;
}

void FailWith(SaveOutcome& outcome, const std::string& what, const std::string& reason) {
  outcome.saved = false;
  outcome.reason = reason;
  outcome.message = what + ": " + reason;
}

void Fail(SaveOutcome& outcome, const std::string& what) { FailWith(outcome, what, std::strerror(errno)); }

// True when the file system has no second names for a file, so the old file has to be moved.
bool WithoutHardLinks(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK ||
         error == ENOSYS;
}

// A file locked as in use (flock) for as long as this lives, so that a second name made for it
// beside a data file is never taken for a killed save's leftover. Best effort: a file that
// cannot be opened stays unlocked. Not through the FileLayer: it changes nothing on the disk.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path) {
    if (path.empty()) return;
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~HeldFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

 private:
  int fd_ = -1;
};

// Where the file system has no hard links: the previous backup is moved aside, the previous
// file becomes the backup, the new file takes its name. Every step is undone when a later one
// fails.
bool MovePreviousFile(FileLayer& files, const std::string& name, const std::string& backupName,
                      const std::string& temporary, bool backupExists) {
  const std::string aside = AsideNameFor(backupName);
  if (backupExists && files.Rename(backupName.c_str(), aside.c_str()) != 0) return false;
  auto restoreBackup = [&] {
    if (backupExists) RenameQuietly(files, aside, backupName);
  };
  if (files.Rename(name.c_str(), backupName.c_str()) != 0) {
    restoreBackup();
    return false;
  }
  if (files.Rename(temporary.c_str(), name.c_str()) != 0) {
    RenameQuietly(files, backupName, name);
    restoreBackup();
    return false;
  }
  if (!SyncDirectory(files, DirectoryOf(name))) {
    RenameQuietly(files, name, temporary);
    RenameQuietly(files, backupName, name);
    restoreBackup();
    return false;
  }
  if (backupExists) files.Unlink(aside.c_str());
  return true;
}

// The new file, already flushed under its temporary name, replaces the previous one, which
// becomes the backup. The backup is made as a second name of the previous file and put in
// place by one rename, so neither name is ever missing, not even after a kill; the previous
// backup keeps a third name until the new file is in place, to be put back should a later
// step fail. Where the file system has no hard links, the files are moved instead.
bool ReplacePreviousFile(FileLayer& files, const std::string& name, const std::string& backupName,
                         const std::string& temporary, bool backupExists) {
  UnlinkQuietly(files, AsideNameFor(backupName));  // left behind by a move that was killed
  // The second names below are the files' own: locked, they are in use to another program's
  // clearing of leftovers, as the temporary file is.
  const HeldFile heldFile(name);
  const HeldFile heldBackup(backupExists ? backupName : std::string());
  std::string aside;
  if (backupExists && !LinkUnderTemporaryName(files, backupName, backupName, aside)) {
    return WithoutHardLinks(errno) && MovePreviousFile(files, name, backupName, temporary, backupExists);
  }
  auto dropAside = [&] {
    if (backupExists) UnlinkQuietly(files, aside);
  };
  std::string backupTemporary;
  if (!LinkUnderTemporaryName(files, name, backupName, backupTemporary)) {
    dropAside();
    return WithoutHardLinks(errno) && MovePreviousFile(files, name, backupName, temporary, backupExists);
  }
  const bool backupPlaced = files.Rename(backupTemporary.c_str(), backupName.c_str()) == 0;
  // Gone after the rename, unless the backup already was the file itself (a rename between two
  // names of one file leaves both).
  UnlinkQuietly(files, backupTemporary);
  if (!backupPlaced) {
    dropAside();
    return false;
  }
  auto restoreBackup = [&] {
    if (backupExists) {
      RenameQuietly(files, aside, backupName);
    } else {
      UnlinkQuietly(files, backupName);
    }
  };
  if (files.Rename(temporary.c_str(), name.c_str()) != 0) {
    restoreBackup();  // the file itself never moved
    return false;
  }
  if (!SyncDirectory(files, DirectoryOf(name))) {
    RenameQuietly(files, backupName, name);  // the backup is the previous file
    restoreBackup();
    return false;
  }
  dropAside();  // a left-over copy of an old backup harms nothing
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
    std::string backupTemporary;
    const int fd = WriteFlushedFile(files, backupName, contents, times, nullptr, backupTemporary);
    if (fd < 0) return false;
    const bool placed = files.Rename(backupTemporary.c_str(), backupName.c_str()) == 0;
    if (!placed) UnlinkQuietly(files, backupTemporary);
    CloseTemporary(files, fd);
    if (!placed) return false;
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
  outcome = SaveOutcome{};
  RemoveLeftoverTemporaries(name);
  if (rule != BackupRule::kNone) RemoveLeftoverTemporaries(backupName);

  struct stat previousInfo {};
  std::string reason;
  const Previous previous = LookAtPrevious(files, name, true, previousInfo, reason);
  if (previous == Previous::kRefused) return FailWith(outcome, what, reason);
  struct stat backupInfo {};
  const Previous backup =
      rule == BackupRule::kNone ? Previous::kNone : LookAtPrevious(files, backupName, false, backupInfo, reason);
  if (backup == Previous::kRefused) return FailWith(outcome, what, reason);

  const mode_t* keptMode = previous == Previous::kFile ? &previousInfo.st_mode : nullptr;
  std::string temporary;
  const int fd = WriteFlushedFile(files, name, contents, nullptr, keptMode, temporary);
  if (fd < 0) return Fail(outcome, what);

  bool placed = false;
  if (rule == BackupRule::kNone) {
    placed = files.Rename(temporary.c_str(), name.c_str()) == 0 && SyncDirectory(files, DirectoryOf(name));
  } else if (previous == Previous::kFile) {
    placed = ReplacePreviousFile(files, name, backupName, temporary, backup == Previous::kFile);
  } else {
    placed = PlaceFirstFile(files, name, backupName, temporary, contents,
                            rule == BackupRule::kPreviousOrCopy && backup == Previous::kNone);
  }
  if (!placed) UnlinkQuietly(files, temporary);
  CloseTemporary(files, fd);
  if (!placed) return Fail(outcome, what);
  outcome.saved = true;
}

namespace {
constexpr std::size_t kBlockBytes = 64u << 10;

std::string Describe(const std::string& name, int error) { return name + ": " + std::strerror(error); }

// Why a file could not be opened as a plain file for reading.
struct OpenFailure {
  enum Kind { kNone, kSystem, kDirectory, kNotPlain } kind = kNone;
  int error = 0;  // errno, for kSystem
};

// The failure as a sentence about the file: "Dx.dat: Permission denied", "Dx.dat is a directory".
std::string Sentence(const std::string& name, const OpenFailure& failure) {
  switch (failure.kind) {
    case OpenFailure::kDirectory: return name + " is a directory";
    case OpenFailure::kNotPlain: return name + " is not a plain file";
    default: return Describe(name, failure.error);
  }
}

// Opens a plain file for reading and notes what it is. A pipe would keep the open waiting for
// a writer, so the open does not wait; a plain file reads the same either way.
int OpenPlainFile(FileLayer& files, const std::string& name, struct stat& info, OpenFailure& failure) {
  failure = OpenFailure{};
  const int fd = files.Open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    failure = {OpenFailure::kSystem, errno};
    return -1;
  }
  if (files.Fstat(fd, &info) != 0) {
    failure = {OpenFailure::kSystem, errno};
  } else if (S_ISDIR(info.st_mode)) {
    failure.kind = OpenFailure::kDirectory;
  } else if (!S_ISREG(info.st_mode)) {
    failure.kind = OpenFailure::kNotPlain;
  } else {
    return fd;
  }
  files.Close(fd);
  return -1;
}

// Reads up to count bytes, continuing after interruptions and short reads; fewer only at the
// end of the file. -1 on a read error (errno set).
ssize_t ReadUpTo(FileLayer& files, int fd, char* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = files.Read(fd, buffer + done, count - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// True when the open file still has the length it had when it was opened.
bool Unchanged(FileLayer& files, int fd, const struct stat& before) {
  struct stat after {};
  return files.Fstat(fd, &after) == 0 && after.st_size == before.st_size;
}

std::uint64_t LengthOf(const struct stat& info) { return static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0)); }

std::string SizeText(std::size_t bytes) {
  return bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
}

// Reads at most limit bytes of a plain file; with wholeOnly, a longer file is refused before
// anything is read.
bool ReadPlainFile(FileLayer& files, const std::string& name, std::size_t limit, bool wholeOnly, std::string& contents,
                   FileIdentity& identity, std::string& message) {
  message.clear();
  contents.clear();
  struct stat info {};
  OpenFailure failure;
  const int fd = OpenPlainFile(files, name, info, failure);
  if (fd < 0) {
    message = Sentence(name, failure);
    return false;
  }
  if (wholeOnly && LengthOf(info) > limit) {
    message = name + " is larger than " + SizeText(limit);
  } else {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(LengthOf(info), limit));
    contents.resize(wanted);
    const ssize_t got = ReadUpTo(files, fd, contents.data(), wanted);
    if (got < 0) {
      message = Describe(name, errno);
    } else if (static_cast<std::size_t>(got) != wanted || !Unchanged(files, fd, info)) {
      message = name + " changed while it was read";
    }
  }
  files.Close(fd);
  if (!message.empty()) {
    contents.clear();
    return false;
  }
  identity = IdentityOf(info);
  return true;
}
}  // namespace

bool ReadFileStart(const std::string& name, std::size_t limit, std::string& contents, FileIdentity& identity,
                   std::string& message, FileLayer& files) {
  return ReadPlainFile(files, name, limit, false, contents, identity, message);
}

bool ReadWholeFile(const std::string& name, std::string& contents, std::string& message, FileLayer& files,
                   std::size_t limit) {
  FileIdentity identity;
  return ReadPlainFile(files, name, limit, true, contents, identity, message);
}

namespace {
// Copies the bytes from offset `from` up to `to` of in to the same place in out, in blocks;
// false with errno set, or with ENODATA when the source ends early.
bool CopyRange(FileLayer& files, int in, int out, std::uint64_t from, std::uint64_t to, std::string& buffer) {
  if (files.Lseek(in, static_cast<off_t>(from), SEEK_SET) < 0 ||
      files.Lseek(out, static_cast<off_t>(from), SEEK_SET) < 0) {
    return false;
  }
  for (std::uint64_t at = from; at < to;) {
    const std::size_t block = static_cast<std::size_t>(std::min<std::uint64_t>(to - at, kBlockBytes));
    const ssize_t got = ReadUpTo(files, in, buffer.data(), block);
    if (got < 0) return false;
    if (static_cast<std::size_t>(got) != block) {
      errno = ENODATA;
      return false;
    }
    if (!WriteAll(files, out, buffer.data(), block)) return false;
    at += block;
  }
  return true;
}

// Where the next data at or after offset lies in the source, up to count: [data, hole). False
// when there is none. A file system that cannot tell holes gives the whole rest as data.
bool NextData(FileLayer& files, int in, std::uint64_t offset, std::uint64_t count, std::uint64_t& data,
              std::uint64_t& hole, bool& failed) {
  const off_t found = files.Lseek(in, static_cast<off_t>(offset), SEEK_DATA);
  if (found < 0) {
    if (errno == ENXIO) return false;  // only a hole up to the end
    if (errno != EINVAL && errno != EOPNOTSUPP) {
      failed = true;
      return false;
    }
    data = offset;
    hole = count;
    return true;
  }
  data = static_cast<std::uint64_t>(found);
  if (data >= count) return false;
  const off_t end = files.Lseek(in, found, SEEK_HOLE);
  if (end < 0) {
    failed = true;
    return false;
  }
  hole = std::min(static_cast<std::uint64_t>(end), count);
  return true;
}

// Copies the first count bytes of in to out leaving its holes as holes: a clone of the whole
// file where the file system has them, otherwise the parts that hold data, and the length set
// at the end. False with errno set (ENODATA when the source ends early).
bool CopyData(FileLayer& files, int in, int out, std::uint64_t count, std::uint64_t length) {
  if (count == length && count > 0 && files.Clone(out, in) == 0) return true;
  std::string buffer(kBlockBytes, '\0');
  std::uint64_t offset = 0;
  std::uint64_t data = 0;
  std::uint64_t hole = 0;
  bool failed = false;
  while (offset < count && NextData(files, in, offset, count, data, hole, failed)) {
    if (!CopyRange(files, in, out, data, hole, buffer)) return false;
    offset = hole;
  }
  if (failed) return false;
  return files.Ftruncate(out, static_cast<off_t>(count)) == 0;
}

// Writes the copy under a new temporary name beside destination: the bytes, the source's
// permissions and date, flushed to the disk. The copy stays open (locked as in use) until the
// caller has put it in place; -1 on failure, with the temporary file removed and reason saying
// why.
int WriteCopy(FileLayer& files, const std::string& source, int in, const struct stat& info, std::uint64_t count,
              const std::string& destination, std::string& temporary, std::string& reason) {
  const int out = CreateTemporaryFile(files, destination, info.st_mode & 0777, temporary);
  if (out < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  KeepMode(files, out, info.st_mode);
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  bool written = CopyData(files, in, out, count, LengthOf(info));
  if (!written && errno == ENODATA) {
    reason = source + " changed while it was read";
  } else if (written && !Unchanged(files, in, info)) {
    written = false;
    reason = source + " changed while it was read";
  } else if (written) {
    written = files.Futimens(out, times) == 0 && files.Fsync(out) == 0;
  }
  if (written) return out;
  if (reason.empty()) reason = std::strerror(errno);
  UnlinkQuietly(files, temporary);
  CloseQuietly(files, out);
  return -1;
}
}  // namespace

void CopyFileSafely(const std::string& source, const std::string& destination, SaveOutcome& outcome, FileLayer& files,
                    CopyLimits limits) {
  outcome = SaveOutcome{};
  const std::string what = "Could not copy " + BaseNameOf(source) + " to " + BaseNameOf(destination);
  struct stat info {};
  OpenFailure failure;
  const int in = OpenPlainFile(files, source, info, failure);
  if (in < 0) {
    // "Could not copy none.BAK to none.dat: No such file or directory"
    return FailWith(
        outcome, what,
        failure.kind == OpenFailure::kSystem ? std::strerror(failure.error) : Sentence(BaseNameOf(source), failure));
  }
  const std::uint64_t count = std::min(LengthOf(info), limits.startBytes);
  if (count > limits.largestSource) {
    CloseQuietly(files, in);
    return FailWith(outcome, what, BaseNameOf(source) + " is larger than " + SizeText(limits.largestSource));
  }
  RemoveLeftoverTemporaries(destination);
  std::string reason;
  std::string temporary;
  const int out = WriteCopy(files, BaseNameOf(source), in, info, count, destination, temporary, reason);
  CloseQuietly(files, in);
  if (out < 0) return FailWith(outcome, what, reason);
  if (files.Rename(temporary.c_str(), destination.c_str()) != 0) {
    UnlinkQuietly(files, temporary);
    CloseTemporary(files, out);
    return Fail(outcome, what);
  }
  if (!SyncDirectory(files, DirectoryOf(destination))) {
    // Not known to be on the disk: the copy is taken back rather than reported as made.
    RenameQuietly(files, destination, temporary);
    UnlinkQuietly(files, temporary);
    CloseTemporary(files, out);
    return Fail(outcome, what);
  }
  CloseTemporary(files, out);
  outcome.saved = true;
}
