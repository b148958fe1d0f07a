#include "files/directory_lock.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
constexpr off_t kProgramByte = 0;  // a running tarvolin's, shared by tarvolin-calc's writers
constexpr off_t kSaveByte = 1;     // the writer that is reading, merging and saving

std::string Shown(const std::string& directory) { return directory == "." ? "this directory" : directory; }

// The directory's full name, as the message names what is locked.
std::string FullName(const std::string& directory) {
  char full[PATH_MAX];
  return realpath(directory.c_str(), full) != nullptr ? std::string(full) : directory;
}

std::string Refusal(const std::string& directory, const std::string& reason) {
  return "cannot lock the data files in " + Shown(directory) + ": " + reason;
}

std::string HeldByAnother(const std::string& directory) {
  return "another Tarvolin is using the data files in " + Shown(directory) + " (" + FullName(directory) + " is locked)";
}

// Locks one byte of the lock file (an open file description lock: released when the last
// descriptor of this open closes, and refused to every other open, in this process too).
bool LockByte(int fd, short type, off_t at, bool wait) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = at;
  range.l_len = 1;
  int result;
  do result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
  while (result != 0 && errno == EINTR);
  return result == 0;
}

bool Busy(int error) { return error == EAGAIN || error == EACCES || error == EWOULDBLOCK; }

// What the directory's lock file gave.
struct LockFile {
  int fd = -1;          // the lock file, open for reading and writing
  bool none = false;    // there is none and none can be made: the directory is read-only
  std::string problem;  // why it cannot be used
};

// Opens (or makes, for the owner alone) the lock file of the open directory, never through a
// link. A lock file that is not a plain file of this user is refused: whoever owns it could
// hold it.
LockFile OpenLockFile(int directoryFd) {
  LockFile file;
  constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::openat(directoryFd, kLockFileName, kFlags, 0600);
  struct stat info {};
  if (fd < 0) {
    const int error = errno;
    const bool readOnly = error == EACCES || error == EROFS || error == EPERM;
    if (readOnly && ::fstatat(directoryFd, kLockFileName, &info, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
      file.none = true;
    } else if (readOnly && info.st_uid == geteuid()) {
      file.none = true;  // the owner's, on a read-only file system: nothing can be saved there
    } else {
      file.problem = std::string(kLockFileName) + ": " + std::strerror(error);
    }
    return file;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
    ::close(fd);
    file.problem = std::string(kLockFileName) + " is not a plain file of this user's (remove it)";
    return file;
  }
  if ((info.st_mode & 077) != 0) ::fchmod(fd, 0600);  // made so by an earlier version or by hand
  file.fd = fd;
  return file;
}

// The fallback of a directory without a lock file where none can be made: the directory.
bool LockDirectoryItself(int directoryFd) {
  int locked;
  do locked = ::flock(directoryFd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  return locked == 0;
}
}  // namespace

DirectoryLock::~DirectoryLock() { Release(); }

void DirectoryLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
  fd_ = -1;
}

bool DirectoryLock::Take(const std::string& directory, std::string& message) {
  return TakeFor(Use::kWholeRun, directory, message);
}

bool DirectoryLock::TakeForSave(const std::string& directory, std::string& message) {
  return TakeFor(Use::kSave, directory, message);
}

bool DirectoryLock::TakeFor(Use use, const std::string& directory, std::string& message) {
  Release();
  message.clear();
  const int directoryFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directoryFd < 0) {
    message = Refusal(directory, std::strerror(errno));
    return false;
  }
  const LockFile file = OpenLockFile(directoryFd);
  if (file.none) {
    if (!LockDirectoryItself(directoryFd)) {
      const int error = errno;
      ::close(directoryFd);
      message = error == EWOULDBLOCK ? HeldByAnother(directory) : Refusal(directory, std::strerror(error));
      return false;
    }
    fd_ = directoryFd;
    return true;
  }
  ::close(directoryFd);
  if (file.fd < 0) {
    message = Refusal(directory, file.problem);
    return false;
  }
  const bool locked = use == Use::kWholeRun ? LockByte(file.fd, F_WRLCK, kProgramByte, false)
                                            : LockByte(file.fd, F_RDLCK, kProgramByte, false) &&
                                                  LockByte(file.fd, F_WRLCK, kSaveByte, true);
  if (!locked) {
    const int error = errno;
    ::close(file.fd);
    message = Busy(error) ? HeldByAnother(directory) : Refusal(directory, std::strerror(error));
    return false;
  }
  fd_ = file.fd;
  return true;
}
