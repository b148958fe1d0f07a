#include "files/file_layer.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

int FileLayer::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileLayer::Read(int fd, void* buffer, size_t count) { return ::read(fd, buffer, count); }
ssize_t FileLayer::Write(int fd, const void* buffer, size_t count) { return ::write(fd, buffer, count); }
off_t FileLayer::Lseek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
int FileLayer::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }
int FileLayer::Clone(int out, int in) { return ::ioctl(out, FICLONE, in); }
int FileLayer::Fsync(int fd) { return ::fsync(fd); }
int FileLayer::Close(int fd) { return ::close(fd); }
int FileLayer::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }
int FileLayer::Stat(const char* path, struct stat* info) { return ::stat(path, info); }
int FileLayer::Futimens(int fd, const struct timespec times[2]) { return ::futimens(fd, times); }
int FileLayer::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileLayer::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileLayer::Unlink(const char* path) { return ::unlink(path); }
int FileLayer::Link(const char* existing, const char* newName) { return ::link(existing, newName); }

FileLayer& SystemFileLayer() {
  static FileLayer layer;
  return layer;
}
