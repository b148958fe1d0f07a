#pragma once
// A fresh directory for one test, removed with everything in it at the end, and small helpers
// to put files there and read them back. WorkInside() makes it the current directory until
// the end of the test, for code that uses plain file names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDirectory() {
    if (!previous_.empty()) std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  void WorkInside() {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }

  std::string Path(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& contents) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << contents;
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  // The file's bytes; "<missing>" when it is not there.
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Every name in the directory.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
    return names;
  }

  // The names that end with suffix: ".new" gives the temporary files a save left behind.
  std::set<std::string> NamesEndingWith(const std::string& suffix) const {
    std::set<std::string> names;
    for (const std::string& name : Names()) {
      if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        names.insert(name);
      }
    }
    return names;
  }

  // Last-written time with nanoseconds.
  struct timespec ModifiedTime(const std::string& name) const {
    struct stat info {};
    stat(Path(name).c_str(), &info);
    return info.st_mtim;
  }

  // Sets the last-written time to a fixed second in the past.
  void SetModifiedTime(const std::string& name, time_t seconds) const {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    utimensat(AT_FDCWD, Path(name).c_str(), times, 0);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

inline bool SameTime(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
