#include "files/file_names.h"

#include <dirent.h>
#include <limits.h>
#include <unistd.h>

#include <cctype>
#include <memory>

#include "numtext/plain_text.h"

std::string BackupName(const std::string& name, const std::string& suffix) {
  const std::size_t point = name.find('.');
  if (point == std::string::npos) return name + "." + suffix;
  return name.substr(0, point + 1) + suffix;
}

std::string ResolveFileName(const std::string& name, const std::string& directory) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
  if (!dir) return name;
  std::string found;
  while (const dirent* entry = readdir(dir.get())) {
    if (name == entry->d_name) return name;
    if (found.empty() && SameIgnoringCase(name, entry->d_name)) found = entry->d_name;
  }
  return found.empty() ? name : found;
}

std::string BackupFileName(const std::string& name, const std::string& directory) {
  return ResolveFileName(BackupName(name, "BAK"), directory);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {
// The path a symbolic link leads to, relative targets taken from the link's directory; path
// itself when it is no link. Gives up after as many links as the system follows.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0) return path;
    const std::string next(target, static_cast<std::size_t>(length));
    path = next.front() == '/' || path.find('/') == std::string::npos ? next : DirectoryOf(path) + "/" + next;
  }
  return path;
}
}  // namespace

SaveTarget SaveTargetOf(const std::string& path) {
  SaveTarget target;
  target.file = FollowLinks(path);
  const std::string directory = DirectoryOf(target.file);
  const std::string backup = BackupFileName(BaseNameOf(target.file), directory);
  target.backup = target.file.find('/') == std::string::npos ? backup : directory + "/" + backup;
  return target;
}
