#include "files/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <memory>
#include <random>

#include "files/file_names.h"
#include "numtext/plain_text.h"

namespace {
constexpr std::size_t kMarkLength = 6;
constexpr const char* kSuffix = ".new";
constexpr int kAttempts = 100;  // each name is one of 62^6: only a planted one is ever taken

// Six letters and digits, new for each name.
std::string RandomMark() {
  unsigned char bytes[kMarkLength];
  if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // no random source yet, early at boot
    std::minstd_rand generator(static_cast<std::uint_fast32_t>(now.tv_nsec) ^
                               static_cast<std::uint_fast32_t>(getpid()));
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(generator());
  }
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string mark;
  for (unsigned char byte : bytes) mark += kAlphabet[byte % (sizeof kAlphabet - 1)];
  return mark;
}

std::string NameWithMark(const std::string& name) { return name + "." + RandomMark() + kSuffix; }

// True when the name still leads to the open file (the entry was not removed or replaced).
bool NameIsFile(const std::string& name, int fd) {
  struct stat byName {};
  struct stat open {};
  return lstat(name.c_str(), &byName) == 0 && fstat(fd, &open) == 0 && byName.st_dev == open.st_dev &&
         byName.st_ino == open.st_ino;
}

// Whether entry is a name CreateTemporaryFile makes beside the file named base (the case of base
// not minded, as for the data files).
bool IsTemporaryNameOf(const std::string& entry, const std::string& base) {
  const std::size_t suffix = std::char_traits<char>::length(kSuffix);
  if (entry.size() != base.size() + 1 + kMarkLength + suffix) return false;
  if (!SameIgnoringCase(entry.substr(0, base.size()), base) || entry[base.size()] != '.') return false;
  for (std::size_t i = base.size() + 1; i < base.size() + 1 + kMarkLength; ++i) {
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  }
  return entry.compare(entry.size() - suffix, suffix, kSuffix) == 0;
}

// Removes the entry when it is a plain file of this user that no program holds locked.
void RemoveIfLeftOver(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) return;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && NameIsFile(path, fd)) ::unlink(path.c_str());
  ::close(fd);
}
}  // namespace

int CreateTemporaryFile(FileLayer& files, const std::string& name, mode_t mode, std::string& temporary) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = NameWithMark(name);
    const int fd = files.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Another program's clearing of leftovers may have taken the file between its creation and
    // the lock: then it is no longer under its name, and another one is made.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && NameIsFile(temporary, fd)) return fd;
    files.Close(fd);
  }
  errno = EEXIST;
  return -1;
}

bool LinkUnderTemporaryName(FileLayer& files, const std::string& existing, const std::string& name,
                            std::string& temporary) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = NameWithMark(name);
    if (files.Link(existing.c_str(), temporary.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

void RemoveLeftoverTemporaries(const std::string& name, bool oldName) {
  const std::string directory = DirectoryOf(name);
  const std::string base = BaseNameOf(name);
  const std::string prefix = name.find('/') == std::string::npos ? "" : directory + "/";
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
  if (!dir) return;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string entryName = entry->d_name;
    if (IsTemporaryNameOf(entryName, base) || (oldName && SameIgnoringCase(entryName, base + kSuffix))) {
      RemoveIfLeftOver(prefix + entryName);
    }
  }
}
