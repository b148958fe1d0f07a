#include "ui/platform/printer_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

PrinterFile::PrinterFile(std::string path) : path_(std::move(path)) {}

PrinterFile::~PrinterFile() { Close(); }

PrintResult PrinterFile::PrintLine(const std::string& line) { return Append(line + "\r\n"); }

PrintResult PrinterFile::PrintPageBreak(const std::string& pageBreak) { return Append(pageBreak); }

PrintResult PrinterFile::Append(const std::string& bytes) {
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

void PrinterFile::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

PrintResult PrinterFile::Failure(int error) {
  // Start again with a fresh open next time: the operator may have fixed the cause.
  Close();
  return {false, path_ + ": " + std::strerror(error)};
}
