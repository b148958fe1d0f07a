#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/file_names.h"
#include "files/file_steps.h"
#include "files/temporary_file.h"

using namespace file_steps;

namespace {
// Where the file system has no hard links, the previous backup is moved to this name until the
// new file is in place (a rename, which never follows a link under the name).
std::string AsideNameFor(const std::string& backupName) { return backupName + ".old"; }

constexpr mode_t kNewFileMode = 0644;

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
