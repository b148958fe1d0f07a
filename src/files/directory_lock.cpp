#include "files/directory_lock.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string Shown(const std::string& directory) { return directory == "." ? "this directory" : directory; }

// The directory's full name, as the message names what is locked.
std::string FullName(const std::string& directory) {
  char full[PATH_MAX];
  return realpath(directory.c_str(), full) != nullptr ? std::string(full) : directory;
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
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    message = "cannot lock the data files in " + Shown(directory) + ": " + std::strerror(errno);
    return false;
  }
  int locked;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(fd);
    message = error == EWOULDBLOCK ? "another Tarvolin is using the data files in " + Shown(directory) + " (" +
                                         FullName(directory) + " is locked)"
                                   : "cannot lock the data files in " + Shown(directory) + ": " + std::strerror(error);
    return false;
  }
  fd_ = fd;
  return true;
}
