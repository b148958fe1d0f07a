#include "app/kilometres_option.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

TEST(KilometresOption, TakenOnceWithoutAValue) {
  const struct {
    std::vector<std::string> arguments;
    bool ok;
    bool kilometres;
    std::vector<std::string> rest;
    std::string message;
  } cases[] = {
      {{}, true, false, {}, ""},
      {{"--km"}, true, true, {}, ""},
      {{"--other", "x", "--km", "-y"}, true, true, {"--other", "x", "-y"}, ""},
      {{"--kmx"}, true, false, {"--kmx"}, ""},  // not this option: left for the others
      {{"--km", "--km"}, false, false, {"--km", "--km"}, "--km is given twice"},
      {{"--km=yes"}, false, false, {"--km=yes"}, "--km takes no value, got \"yes\""},
      {{"--km="}, false, false, {"--km="}, "--km takes no value, got \"\""},
      {{"--km", "5"}, false, false, {"--km", "5"}, "--km takes no value, got \"5\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    bool kilometres = false;
    std::string message;
    SCOPED_TRACE(c.arguments.empty() ? std::string("no arguments") : c.arguments.front());
    EXPECT_EQ(TakeKilometresOption(arguments, kilometres, message), c.ok);
    EXPECT_EQ(kilometres, c.kilometres);
    EXPECT_EQ(arguments, c.rest);
    EXPECT_EQ(message, c.message);
  }
}

// The built program refuses a bad --km before it touches the terminal or the data directory.
TEST(KilometresOption, TheProgramSaysWhyOnOneLineAndEndsWithTwo) {
  for (const char* arguments : {"--km --km", "--km=1", "--km 5"}) {
    SCOPED_TRACE(arguments);
    TempDirectory directory;
    const std::string command =
        "cd " + directory.Path("") + " && " + TARVOLIN_BINARY_DIR + "/tarvolin " + arguments + " >out 2>err </dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    const std::string err = directory.Read("err");
    EXPECT_EQ(err.rfind("tarvolin: --km ", 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(directory.Read("out"), "");
    EXPECT_EQ(directory.Names(), (std::set<std::string>{"err", "out"}));  // nothing made in the directory
  }
}

}  // namespace
