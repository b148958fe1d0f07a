// The program's --km, refused given twice or with a value.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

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
