// The built tarvolin-calc run as a process: its exit status and where its lines go.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

struct ProcessResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with its stdout and stderr in files, in directory when one is given (its
// current directory), else in the test's.
ProcessResult RunBinaryFrom(const std::string& directory, const std::string& arguments) {
  TempDirectory streams;
  const std::string command = (directory.empty() ? "" : "cd " + directory + " && ") + std::string(TARVOLIN_BINARY_DIR) +
                              "/tarvolin-calc " + arguments + " >" + streams.Path("out") + " 2>" + streams.Path("err") +
                              " </dev/null";
  const int raw = std::system(command.c_str());
  ProcessResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = streams.Read("out");
  result.err = streams.Read("err");
  return result;
}

ProcessResult RunBinary(const std::string& arguments) { return RunBinaryFrom("", arguments); }
ProcessResult RunBinaryIn(const TempDirectory& dir, const std::string& arguments) {
  return RunBinaryFrom(dir.Path(""), arguments);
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
  const ProcessResult result =
      RunBinary("forecast 34,118 51.5,.1 --flux 150 --date 03-16 --svg /nonexistent/dir/f.svg");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("f.svg"), std::string::npos) << result.err;
}

bool IsLink(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

const std::string kChart = "forecast 34,118 51.5,.1 --flux 150 --date 03-16";
const std::string kMap = "map --width 200 --pictures none --date 03-20 --time 12:00 --year 2023";

// The chart and the map: "-" and /dev/stdout give the standard output the very document the file
// gets, and nothing else; a link as the output stays a link to the file written; a link planted
// under the old temporary name leads nowhere the program writes.
TEST(CalcBinary, OutputsThatAreLinksOrTheStandardOutput) {
  for (const std::string& command : {kChart, kMap}) {
    SCOPED_TRACE(command);
    TempDirectory dir;
    TempDirectory elsewhere;
    elsewhere.Write("victim", "keep me");
    ASSERT_EQ(symlink(elsewhere.Path("victim").c_str(), dir.Path("out.svg.new").c_str()), 0);
    const ProcessResult toFile = RunBinaryIn(dir, command + " --svg out.svg");
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    const std::string svg = dir.Read("out.svg");
    ASSERT_EQ(svg.rfind("<", 0), 0u) << svg.substr(0, 80);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_FALSE(IsLink(dir.Path("out.svg")));
    EXPECT_EQ(elsewhere.Read("victim"), "keep me");
    EXPECT_TRUE(IsLink(dir.Path("out.svg.new")));

    for (const char* name : {"-", "/dev/stdout"}) {
      SCOPED_TRACE(name);
      const ProcessResult toStandardOutput = RunBinaryIn(dir, command + " --svg " + name);
      EXPECT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
      EXPECT_EQ(toStandardOutput.out, svg);
    }

    ASSERT_EQ(symlink(elsewhere.Path("chart.svg").c_str(), dir.Path("link.svg").c_str()), 0);
    const ProcessResult throughLink = RunBinaryIn(dir, command + " --svg link.svg");
    EXPECT_EQ(throughLink.status, 0) << throughLink.err;
    EXPECT_TRUE(IsLink(dir.Path("link.svg")));
    EXPECT_EQ(elsewhere.Read("chart.svg"), svg);
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"out.svg", "out.svg.new", "link.svg"}));
  }

  TempDirectory dir;
  const ProcessResult both = RunBinaryIn(dir, kMap + " --svg - --png /dev/stdout");
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err, "tarvolin-calc: --svg and --png: only one of them can be the standard output\n");
  EXPECT_EQ(both.out, "");
}

}  // namespace
