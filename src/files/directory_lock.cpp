#include "files/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string Shown(const std::string& directory) { return directory == "." ? "this directory" : directory; }

int OpenLockFile(const std::string& directory) {
  const std::string path = directory + "/" + kLockFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // one made before the directory became read-only
    if (fd < 0 && errno == ENOENT) fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  return fd;
}
}  // namespace

DirectoryLock::~DirectoryLock() { Release(); }

void DirectoryLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
  fd_ = -1;
}

bool DirectoryLock::Take(const std::string& directory, std::string& message) {
  Release();
  message.clear();
  const int fd = OpenLockFile(directory);
  if (fd < 0) {
    message = "cannot lock the data files in " + Shown(directory) + ": " + kLockFileName + ": " + std::strerror(errno);
    return false;
  }
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(fd);
    message = error == EWOULDBLOCK ? "another Tarvolin is using the data files in " + Shown(directory) + " (" +
                                         kLockFileName + " is locked)"
                                   : "cannot lock the data files in " + Shown(directory) + ": " + std::strerror(error);
    return false;
  }
  fd_ = fd;
  return true;
}
