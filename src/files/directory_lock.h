#pragma once
// One Tarvolin per data directory: an advisory lock (flock) on "Tarvolin.lck" there, held for
// as long as the lock lives and released by the kernel however the program ends, even by a
// kill. Two programs that both saved their own table would each write over the other's records.
#include <string>

inline constexpr const char* kLockFileName = "Tarvolin.lck";

class DirectoryLock {
 public:
  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Takes the lock of the directory without waiting. False with a message when another
  // program holds it ("another Tarvolin is using the data files in this directory (Tarvolin.lck
  // is locked)") or it cannot be taken. In a directory where the lock file cannot be made (a
  // read-only one), the directory itself is locked instead.
  bool Take(const std::string& directory, std::string& message);
  // Gives the lock back.
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
