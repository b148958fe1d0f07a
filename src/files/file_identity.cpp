#include "files/file_identity.h"

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.known = true;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  identity.size = info.st_size;
  identity.modified = info.st_mtim;
  return identity;
}

bool CurrentIdentity(const std::string& name, FileIdentity& identity) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) return false;
  identity = IdentityOf(info);
  return true;
}

bool SameIdentity(const FileIdentity& a, const FileIdentity& b) {
  return a.known == b.known && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}
