#pragma once
// One Tarvolin per data directory: an advisory lock (flock) on the directory itself, held for as
// long as the lock lives and released by the kernel however the program ends, even by a kill.
// Two programs that both saved their own table would each write over the other's records. The
// directory is the one thing every program can lock whatever its permissions (a file in it
// cannot be made in a read-only one), so the lock is the same before and after a change of
// them.
#include <string>

class DirectoryLock {
 public:
  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Takes the lock of the directory without waiting. False with a message naming the directory
  // when another program holds it ("another Tarvolin is using the data files in this directory
  // (/home/op/dx is locked)") or it cannot be taken.
  bool Take(const std::string& directory, std::string& message);
  // Gives the lock back.
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
