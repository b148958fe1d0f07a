#pragma once
// The printer: printed lines are appended to a text file, each ended by CR LF; the
// page-break text goes in as it stands. Every line and page break is flushed at once, so a
// report is in the file when the screen says it was printed (a page of path forecasts can
// wait for its third report), and a failed write is told at the line that failed. A
// failure is reported to the caller, never thrown. A file removed or renamed while it is open
// is left as it is: the next write goes to a file of the printer's name again.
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
  // Writes and flushes the bytes, opening the file on first use.
  PrintResult Append(const std::string& bytes);
  PrintResult Failure(int error);
  // True while the path still names the open file.
  bool StillNamed() const;

  std::string path_;
  std::FILE* file_ = nullptr;
};
