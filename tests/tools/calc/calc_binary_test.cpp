// The built tarvolin-calc run as a process: its exit status and where its lines go.
#include <sys/wait.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

ProcessResult RunBinary(const std::string& arguments) {
  TempDirectory directory;
  const std::string command = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc " + arguments + " >" +
                              directory.Path("out") + " 2>" + directory.Path("err") + " </dev/null";
  const int raw = std::system(command.c_str());
  ProcessResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = directory.Read("out");
  result.err = directory.Read("err");
  return result;
}

TEST(CalcBinary, ExitStatusIsZeroForAResultAndTwoForBadInput) {
  const ProcessResult ok = RunBinary("bearing -33.9,-151.2 40,75");
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out.substr(0, ok.out.find('\n')), "From: 33.90 S., 151.20 E.");
  EXPECT_EQ(ok.err, "");

  const ProcessResult bad = RunBinary("forecast 34,118 51.5,.1 --flux 351 --date 03-16");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "tarvolin-calc: --flux: expected a solar flux 65 ... 350, got \"351\"\n");

  const ProcessResult missing = RunBinary("radial 34,118");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;

  const ProcessResult help = RunBinary("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("forecast"), std::string::npos);
}

TEST(CalcBinary, AFailedChartWriteExitsWithOne) {
  const ProcessResult result = RunBinary("forecast 34,118 51.5,.1 --flux 150 --date 03-16 --svg /nonexistent/dir/f.svg");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("f.svg"), std::string::npos) << result.err;
}

}  // namespace
