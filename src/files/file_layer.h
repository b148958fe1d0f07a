#pragma once
// The system calls the file operations make, one virtual function each, so tests can make any
// step fail (a full disk, a read-only directory, a file that vanished) and check that nothing
// was lost. Each returns what the system call returns and leaves errno set on failure.
#include <sys/stat.h>
#include <sys/types.h>

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, size_t count);
  virtual ssize_t Write(int fd, const void* buffer, size_t count);
  virtual off_t Lseek(int fd, off_t offset, int whence);
  virtual int Ftruncate(int fd, off_t length);
  // Makes out share in's data (a clone, on file systems that have them); fails elsewhere.
  virtual int Clone(int out, int in);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Fstat(int fd, struct stat* info);
  virtual int Stat(const char* path, struct stat* info);
  virtual int Futimens(int fd, const struct timespec times[2]);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Rename(const char* from, const char* to);
  virtual int Link(const char* existing, const char* newName);
  virtual int Unlink(const char* path);
};

// The real system calls.
FileLayer& SystemFileLayer();
