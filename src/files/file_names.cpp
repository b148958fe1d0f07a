#include "files/file_names.h"

#include <dirent.h>

#include <cctype>
#include <memory>

namespace {
bool SameIgnoringCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}
}  // namespace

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
