#include "ui/platform/stderr_capture.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Points standard error at a file for the test's length.
class StderrToFile {
 public:
  StderrToFile() : path_("/tmp/tarvolin-stderr-" + std::to_string(getpid())) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    unlink(path_.c_str());
  }
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::string path_;
  int saved_ = -1;
};

TEST(StderrCapture, HoldsDiagnosticsBackUntilItEnds) {
  StderrToFile realStderr;
  {
    StderrCapture capture;
    std::fprintf(stderr, "first diagnostic\n");
    const char raw[] = "written to the descriptor\n";
    ASSERT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
    EXPECT_EQ(realStderr.Contents(), "");  // nothing reaches the screen meanwhile
  }
  EXPECT_EQ(realStderr.Contents(), "first diagnostic\nwritten to the descriptor\n");
  std::fprintf(stderr, "after\n");
  std::fflush(stderr);
  EXPECT_EQ(realStderr.Contents(), "first diagnostic\nwritten to the descriptor\nafter\n");
}

}  // namespace
