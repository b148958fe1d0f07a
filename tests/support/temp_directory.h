#pragma once
// A fresh temporary directory made the current one for the life of the object.
#include <string>

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file in the directory with the given bytes.
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};

// Modification time of a file in nanoseconds since the epoch; -1 when it is missing.
long long ModificationTime(const std::string& path);
// Sets a file's modification time (nanoseconds since the epoch).
void SetModificationTime(const std::string& path, long long nanoseconds);
