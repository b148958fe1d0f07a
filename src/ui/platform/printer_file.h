#pragma once
// The printer: printed lines are appended to a text file, each ended by CR LF; the
// page-break text goes in as it stands. Every line and page break is flushed at once, so a
// report is in the file when the screen says it was printed (a page of path forecasts can
// wait for its third report), and a failed write is told at the line that failed. A
// failure is reported to the caller, never thrown.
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
  // Lets the file go until the next write, which opens the path again. The terminal does so
  // whenever it waits for a key, so each report is written to the file that has the printer's
  // name then: reports after the operator renamed or removed it are not lost in the old file.
  void Close();

 private:
  // Writes and flushes the bytes, opening the file on first use.
  PrintResult Append(const std::string& bytes);
  PrintResult Failure(int error);

  std::string path_;
  std::FILE* file_ = nullptr;
};
