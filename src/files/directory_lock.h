#pragma once
// One writer of a data directory at a time: a lock on the lock file "Tarvolin.lock" there,
// which is made for its owner alone (0600) and never opened through a link, so that nobody who
// can merely read the directory can take it and keep the owner out. It is held for as long as
// the lock lives and released by the kernel however the program ends, even by a kill.
//
// The lock file has two places (open file description locks on its bytes 0 and 1):
// - a running tarvolin holds byte 0 alone for its whole run: two programs that both saved their
//   own table would each write over the other's records;
// - a writer of tarvolin-calc (solar, import-cty) shares byte 0 with the others of its kind, so
//   that none starts beside a running tarvolin, and holds byte 1 alone while it reads, merges and
//   saves a file, waiting for the save of another to end first.
// In a directory where the lock file cannot be made (a read-only one that has none), nothing
// can be saved; the directory itself is then locked (flock), as a second program there is told.
#include <string>

inline constexpr const char* kLockFileName = "Tarvolin.lock";

class DirectoryLock {
 public:
  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // The lock of a running tarvolin, taken without waiting. False with a message naming the
  // directory when another program holds it ("another Tarvolin is using the data files in this
  // directory (/home/op/dx is locked)") or it cannot be taken.
  bool Take(const std::string& directory, std::string& message);
  // The lock of a writer of tarvolin-calc: refused at once beside a running tarvolin (the same
  // message), it waits while another writer saves.
  bool TakeForSave(const std::string& directory, std::string& message);
  // Gives the lock back.
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  enum class Use { kWholeRun, kSave };
  bool TakeFor(Use use, const std::string& directory, std::string& message);
  int fd_ = -1;
};
