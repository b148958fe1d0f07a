// The program's --rotator MODEL[:DEVICE].
#include "app/command_line.h"

#include <sys/wait.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

TEST(RotatorOption, GivesItsValueWhereverItStands) {
  struct Case {
    std::vector<std::string> arguments;
    bool given;
    std::string rotator;
  };
  const Case cases[] = {{{}, false, ""},
                        {{"--km", "--rotator", "2:localhost:4533"}, true, "2:localhost:4533"},
                        {{"--rotator=1", "--model", "itu"}, true, "1"}};
  for (const Case& c : cases) {
    ProgramOptions options;
    std::string message;
    ASSERT_EQ(ParseCommandLine(c.arguments, options, message), CommandLineOutcome::kRun) << message;
    EXPECT_EQ(options.rotatorGiven, c.given);
    EXPECT_EQ(options.rotator, c.rotator);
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
