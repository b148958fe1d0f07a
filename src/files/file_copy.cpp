#include "files/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kCopyBlockBytes = 4096;

// Without waiting: opening a pipe for reading would wait for a writer.
int OpenForReading(const std::string& name) {
  int fd;
  do fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  while (fd < 0 && errno == EINTR);
  return fd;
}

// Writes all bytes, resuming after interruptions and partial writes; false when the
// destination takes fewer bytes than it was given.
bool WriteAll(int fd, const char* bytes, ssize_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

ssize_t ReadBlock(int fd, char* buffer) {
  ssize_t got;
  do got = ::read(fd, buffer, kCopyBlockBytes);
  while (got < 0 && errno == EINTR);
  return got;
}

}  // namespace

bool FileExists(const std::string& name) {
  const int fd = OpenForReading(name);
  if (fd < 0) return false;
  // A directory opens on this system but cannot be read as a file.
  struct stat info;
  const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  ::close(fd);
  return isFile;
}

int CopyFileKeepingDate(const std::string& source, const std::string& destination) {
  const int in = OpenForReading(source);
  if (in < 0) return errno;
  struct stat sourceInfo;
  if (::fstat(in, &sourceInfo) != 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  // Creating the destination over the source itself would empty it before it is read.
  struct stat destinationInfo;
  if (::stat(destination.c_str(), &destinationInfo) == 0 && destinationInfo.st_dev == sourceInfo.st_dev &&
      destinationInfo.st_ino == sourceInfo.st_ino) {
    ::close(in);
    return -1;
  }
  const int out = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (out < 0) {
    ::close(in);
    return -1;
  }

  char buffer[kCopyBlockBytes];
  while (true) {
    const ssize_t got = ReadBlock(in, buffer);
    // A read error leaves a partial copy, which must not pass as a finished one.
    if (got < 0 || (got > 0 && !WriteAll(out, buffer, got))) {
      ::close(in);
      ::close(out);
      return -1;
    }
    if (got < kCopyBlockBytes) break;
  }

  ::close(in);
  const struct timespec times[2] = {{0, UTIME_OMIT}, sourceInfo.st_mtim};
  const bool dated = ::futimens(out, times) == 0;
  const bool closed = ::close(out) == 0;
  return dated && closed ? 0 : -1;
}
