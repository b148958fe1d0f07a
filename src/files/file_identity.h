#pragma once
// Whether a file is still the one that was read: its device, inode, length and last-written
// time, noted when it was read and compared before it is replaced.
#include <sys/stat.h>

#include <string>

struct FileIdentity {
  bool known = false;  // false: nothing was noted (no file was read)
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
};

FileIdentity IdentityOf(const struct stat& info);

// The identity of the named file as it stands now, symbolic links followed. False, with errno
// set (ENOENT for a missing file), when it cannot be looked at.
bool CurrentIdentity(const std::string& name, FileIdentity& identity);

// Same device, inode, length and last-written time to the nanosecond.
bool SameIdentity(const FileIdentity& a, const FileIdentity& b);
