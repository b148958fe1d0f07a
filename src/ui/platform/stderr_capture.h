#pragma once
// Keeps diagnostics off the curses screen: while it lives, whatever is written to
// standard error goes to an unnamed temporary file, and is copied to the real standard
// error when it ends (after the terminal is back to normal).
#include <cstdio>

class StderrCapture {
 public:
  StderrCapture();  // when no temporary file can be made, standard error stays as it is
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

 private:
  int savedStderr_ = -1;
  std::FILE* capture_ = nullptr;
};
