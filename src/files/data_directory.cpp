#include "files/data_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "files/file_names.h"

namespace {

constexpr const char* kProgramDirectoryName = "tarvolin";

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p: every missing directory of the path is made with the mode; errno tells a failure.
bool MakeDirectories(const std::string& path, mode_t mode) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  if (IsDirectory(path)) return true;
  errno = ENOTDIR;
  return false;
}

// As ssh asks of its directory: the user's own, and writable by nobody else, since whoever can
// write in it can put links there under the data files' names and have the program write
// through them. False with one line that says how to mend it.
bool SafeForTheUser(const std::string& path, const struct stat& info, std::string& message) {
  const std::string named = "data directory " + path;
  if (info.st_uid != geteuid()) {
    message = named + " belongs to another user (uid " + std::to_string(info.st_uid) +
              "): use a directory of your own (--dir DIR), or make it yours with chown";
    return false;
  }
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    message = named + " can be written by others: make it yours alone with chmod go-w " + path;
    return false;
  }
  return true;
}

}  // namespace

bool HoldsAnyOf(const std::string& directory, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    struct stat info {};
    const std::string path = directory + "/" + ResolveFileName(name, directory);
    if (stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return true;
  }
  return false;
}

bool ChooseDataDirectory(const DataDirectorySources& sources, DataDirectory& chosen, std::string& message) {
  if (!sources.option.empty()) {
    chosen = {sources.option, DataDirectoryOrigin::kOption};
    return true;
  }
  if (!sources.environment.empty()) {
    chosen = {sources.environment, DataDirectoryOrigin::kEnvironment};
    return true;
  }
  if (HoldsAnyOf(sources.currentDirectory, sources.dataFiles)) {
    chosen = {sources.currentDirectory, DataDirectoryOrigin::kCurrentDirectory};
    return true;
  }
  // Only an absolute XDG_DATA_HOME counts, as the XDG base directory rules say.
  std::string base;
  if (!sources.xdgDataHome.empty() && sources.xdgDataHome.front() == '/') {
    base = sources.xdgDataHome;
  } else if (!sources.home.empty()) {
    base = sources.home + "/.local/share";
  } else {
    message = "no data directory: neither XDG_DATA_HOME nor HOME is set (give --dir DIR or set TARVOLIN_DIR)";
    return false;
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  chosen = {(base == "/" ? "" : base) + "/" + kProgramDirectoryName, DataDirectoryOrigin::kUserDataDirectory};
  return true;
}

bool PrepareDataDirectory(const DataDirectory& directory, bool& made, std::string& message) {
  made = false;
  const std::string& path = directory.path;
  const std::string named = "data directory " + path;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    if (errno != ENOENT || directory.origin == DataDirectoryOrigin::kCurrentDirectory) {
      message = named + " cannot be used: " + std::strerror(errno);
      return false;
    }
    // For its owner alone, as every directory made on the way.
    if (!MakeDirectories(path, 0700) || stat(path.c_str(), &info) != 0) {
      message = named + " cannot be made: " + std::strerror(errno);
      return false;
    }
    made = true;
  } else if (!S_ISDIR(info.st_mode)) {
    message = named + " is not a directory";
    return false;
  }
  // The current directory in use is taken as it is, so that a read-only one still shows its files.
  if (directory.origin != DataDirectoryOrigin::kCurrentDirectory &&
      faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    message = named + " cannot be written: " + std::strerror(errno);
    return false;
  }
  return SafeForTheUser(path, info, message);
}
