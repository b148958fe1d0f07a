#include "ui/platform/stderr_capture.h"

#include <unistd.h>

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  capture_ = std::tmpfile();
  if (capture_ == nullptr) return;
  savedStderr_ = dup(STDERR_FILENO);
  if (savedStderr_ < 0 || dup2(fileno(capture_), STDERR_FILENO) < 0) {
    if (savedStderr_ >= 0) close(savedStderr_);
    savedStderr_ = -1;
    std::fclose(capture_);
    capture_ = nullptr;
  }
}

StderrCapture::~StderrCapture() {
  if (capture_ == nullptr) return;
  std::fflush(stderr);
  dup2(savedStderr_, STDERR_FILENO);
  close(savedStderr_);
  const int captured = fileno(capture_);
  if (lseek(captured, 0, SEEK_SET) == 0) {
    char buffer[4096];
    ssize_t got;
    while ((got = read(captured, buffer, sizeof buffer)) > 0) {
      if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got) break;
    }
  }
  std::fclose(capture_);
}
