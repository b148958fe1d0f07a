// The program's command line: nothing, or --rotator MODEL[:DEVICE].
#include "app/program_options.h"

#include <sys/wait.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

TEST(ProgramOptions, OnlyTheRotatorIsTaken) {
  const std::pair<std::vector<std::string>, std::string> good[] = {
      {{}, ""}, {{"--rotator", "2:localhost:4533"}, "2:localhost:4533"}, {{"--rotator=1"}, "1"}};
  for (const auto& [arguments, rotator] : good) {
    ProgramOptions options;
    std::string message;
    ASSERT_TRUE(ReadProgramOptions(arguments, options, message)) << message;
    EXPECT_EQ(options.rotatorGiven, !rotator.empty());
    EXPECT_EQ(options.rotator, rotator);
  }
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--rotator"}, {"-x"}, {"Dx.dat"}}) {
    ProgramOptions options;
    std::string message;
    EXPECT_FALSE(ReadProgramOptions(bad, options, message));
    EXPECT_FALSE(message.empty());
  }
}

// A bad --rotator is refused before the screen is touched, also by the wholly static program,
// which hands a --rotator run to the twin that links hamlib.
TEST(ProgramOptions, TheBuiltProgramRefusesABadRotatorWithStatusTwo) {
  TempDirectory directory;
  for (const char* program : {"tarvolin", "tarvolin-preloadable"}) {
    SCOPED_TRACE(program);
    const std::string command = "cd " + directory.Path("") + " && " + TARVOLIN_BINARY_DIR + "/" + program +
                                " --rotator two </dev/null >out 2>err";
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
