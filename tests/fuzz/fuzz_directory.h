#pragma once
// A fresh directory for the files a fuzz target's runs write, made the current directory for
// the whole process and removed at its end. It lies in memory (/dev/shm) where the machine has
// that, so the flushes of the safe saves cost nothing; otherwise in TMPDIR or /tmp.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

inline void WorkInFreshDirectory() {
  static std::string made;
  if (!made.empty()) return;
  std::string base = "/dev/shm";
  if (access(base.c_str(), W_OK) != 0) {
    const char* tmp = std::getenv("TMPDIR");
    base = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  }
  std::string pattern = base + "/tarvolin-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory in " + base);
  made = pattern;
  std::filesystem::current_path(made);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(made, ignored);
  });
}

// Removes everything in the current directory (one made by WorkInFreshDirectory).
inline void EmptyWorkDirectory() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
}
