#include "ui/platform/printer_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <utility>

PrinterFile::PrinterFile(std::string path) : path_(std::move(path)) {}

PrinterFile::~PrinterFile() {
  if (file_ != nullptr) std::fclose(file_);
}

PrintResult PrinterFile::PrintLine(const std::string& line) { return Append(line + "\r\n"); }

PrintResult PrinterFile::PrintPageBreak(const std::string& pageBreak) { return Append(pageBreak); }

PrintResult PrinterFile::Append(const std::string& bytes) {
  if (file_ != nullptr && !StillNamed()) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (file_ == nullptr) {
    // Binary mode: the CR LF and the page-break bytes go in unchanged.
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) return Failure(errno);
  }
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  if (!written || std::fflush(file_) != 0) return Failure(errno != 0 ? errno : EIO);
  return {};
}

bool PrinterFile::StillNamed() const {
  struct stat named {};
  struct stat open {};
  return stat(path_.c_str(), &named) == 0 && fstat(fileno(file_), &open) == 0 && named.st_dev == open.st_dev &&
         named.st_ino == open.st_ino;
}

PrintResult PrinterFile::Failure(int error) {
  // Start again with a fresh open next time: the operator may have fixed the cause.
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  return {false, path_ + ": " + std::strerror(error)};
}
