// The program's --rotator MODEL[:DEVICE].
#include "app/rotator_option.h"

#include <sys/wait.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

TEST(RotatorOption, IsTakenOutOfTheArguments) {
  struct Case {
    std::vector<std::string> arguments;
    bool given;
    std::string rotator;
    std::vector<std::string> rest;
  };
  const Case good[] = {{{}, false, "", {}},
                       {{"--km", "--rotator", "2:localhost:4533"}, true, "2:localhost:4533", {"--km"}},
                       {{"--rotator=1", "--model", "itu"}, true, "1", {"--model", "itu"}}};
  for (const Case& c : good) {
    std::vector<std::string> arguments = c.arguments;
    bool given = false;
    std::string rotator;
    std::string message;
    ASSERT_TRUE(TakeRotatorOption(arguments, given, rotator, message)) << message;
    EXPECT_EQ(given, c.given);
    EXPECT_EQ(rotator, c.rotator);
    EXPECT_EQ(arguments, c.rest);
  }
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--rotator"}, {"--rotator", "1", "--rotator=2"}}) {
    std::vector<std::string> arguments = bad;
    bool given = false;
    std::string rotator;
    std::string message;
    EXPECT_FALSE(TakeRotatorOption(arguments, given, rotator, message));
    EXPECT_FALSE(message.empty());
  }
}

// A bad --rotator is refused before the screen is touched, also by the wholly static program,
// which hands a --rotator run to the twin that links hamlib.
TEST(RotatorOption, TheBuiltProgramRefusesABadRotatorWithStatusTwo) {
  TempDirectory directory;
  for (const char* program : {"tarvolin", "tarvolin-preloadable"}) {
    SCOPED_TRACE(program);
    const std::string command = "cd " + directory.Path("") + " && " + TARVOLIN_BINARY_DIR + "/" + program +
                                " --km --rotator two </dev/null >out 2>err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(directory.Read("err"),
              "tarvolin: --rotator: expected MODEL[:DEVICE] with hamlib's rotator model number (2: rotctld), got "
              "\"two\"\n");
    EXPECT_EQ(directory.Read("out"), "");
  }
}

}  // namespace
