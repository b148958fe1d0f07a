#pragma once
// A temporary data directory for the programs the benchmark runs: a configuration with a
// home station and a printer, and a full prefix database of 450 entries spread over the globe.
#include <string>

class FiguresDirectory {
 public:
  // Throws std::runtime_error when the directory or its files cannot be made.
  FiguresDirectory();
  // Removes the directory and everything in it.
  ~FiguresDirectory();
  FiguresDirectory(const FiguresDirectory&) = delete;
  FiguresDirectory& operator=(const FiguresDirectory&) = delete;

  const std::string& Path() const { return path_; }
  // The country text of entry number (1-based), as the browser shows it.
  static std::string CountryOf(int number);

  static constexpr int kEntries = 450;

 private:
  std::string path_;
};
