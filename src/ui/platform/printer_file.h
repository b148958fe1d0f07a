#pragma once
// The printer: printed lines are appended to a text file, each ended by CR LF; the
// page-break text goes in as it stands and the file is flushed there. A failure is
// reported to the caller, never thrown.
#include <cstdio>
#include <string>

#include "ui/platform/platform.h"

class PrinterFile {
 public:
  explicit PrinterFile(std::string path);
  ~PrinterFile();
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  PrintResult PrintLine(const std::string& line);
  PrintResult PrintPageBreak(const std::string& pageBreak);

 private:
  // Writes the bytes (opening the file on first use); flushes when asked.
  PrintResult Append(const std::string& bytes, bool flush);
  PrintResult Failure(int error);

  std::string path_;
  std::FILE* file_ = nullptr;
};
