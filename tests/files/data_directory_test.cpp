// Which directory holds the data files, and making it ready.
#include "files/data_directory.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {

const std::vector<std::string> kDataFiles = {"Dx.dat", "Dx.BAK", "Config.dat", "Config.BAK"};

struct ChoiceCase {
  const char* what;
  std::string option;
  std::string environment;
  std::string xdgDataHome;
  std::string home;
  std::string fileInCurrent;  // a file put in the current directory; empty: none
  std::string expectedPath;   // "<current>" for the current directory
  DataDirectoryOrigin expectedOrigin;
};

TEST(DataDirectory, TheRuleTakesTheFirstSourceThatGivesADirectory) {
  const ChoiceCase cases[] = {
      {"--dir first", "/d", "/e", "/x", "/h", "Dx.dat", "/d", DataDirectoryOrigin::kOption},
      {"TARVOLIN_DIR next", "", "/e", "/x", "/h", "Dx.dat", "/e", DataDirectoryOrigin::kEnvironment},
      {"an empty TARVOLIN_DIR is unset", "", "", "/x", "/h", "Dx.dat", "<current>",
       DataDirectoryOrigin::kCurrentDirectory},
      {"lower-case dx.dat", "", "", "/x", "/h", "dx.dat", "<current>", DataDirectoryOrigin::kCurrentDirectory},
      {"upper-case DX.BAK", "", "", "/x", "/h", "DX.BAK", "<current>", DataDirectoryOrigin::kCurrentDirectory},
      {"CONFIG.DAT", "", "", "/x", "/h", "CONFIG.DAT", "<current>", DataDirectoryOrigin::kCurrentDirectory},
      {"config.bak", "", "", "/x", "/h", "config.bak", "<current>", DataDirectoryOrigin::kCurrentDirectory},
      {"other files do not count", "", "", "/x", "/h", "Printer.txt", "/x/tarvolin",
       DataDirectoryOrigin::kUserDataDirectory},
      {"XDG_DATA_HOME", "", "", "/x/", "/h", "", "/x/tarvolin", DataDirectoryOrigin::kUserDataDirectory},
      {"a relative XDG_DATA_HOME is unset", "", "", "x", "/h", "", "/h/.local/share/tarvolin",
       DataDirectoryOrigin::kUserDataDirectory},
      {"HOME without XDG_DATA_HOME", "", "", "", "/h", "", "/h/.local/share/tarvolin",
       DataDirectoryOrigin::kUserDataDirectory},
  };
  for (const ChoiceCase& c : cases) {
    TempDirectory current;
    if (!c.fileInCurrent.empty()) current.Write(c.fileInCurrent, "x");
    DataDirectorySources sources;
    sources.option = c.option;
    sources.environment = c.environment;
    sources.xdgDataHome = c.xdgDataHome;
    sources.home = c.home;
    sources.currentDirectory = current.Path("");
    sources.dataFiles = kDataFiles;
    DataDirectory chosen;
    std::string message;
    ASSERT_TRUE(ChooseDataDirectory(sources, chosen, message)) << c.what << ": " << message;
    EXPECT_EQ(chosen.path, c.expectedPath == "<current>" ? sources.currentDirectory : c.expectedPath) << c.what;
    EXPECT_EQ(chosen.origin, c.expectedOrigin) << c.what;
    EXPECT_EQ(current.Names().size(), c.fileInCurrent.empty() ? 0u : 1u) << c.what << ": nothing is written";
  }
}

TEST(DataDirectory, ADirectoryNamedDxDatIsNoDataFileAndNoHomeIsNoDirectory) {
  TempDirectory current;
  std::filesystem::create_directory(current.Path("Dx.dat"));
  DataDirectorySources sources;
  sources.currentDirectory = current.Path("");
  sources.dataFiles = kDataFiles;
  DataDirectory chosen;
  std::string message;
  EXPECT_FALSE(ChooseDataDirectory(sources, chosen, message));
  EXPECT_EQ(message, "no data directory: neither XDG_DATA_HOME nor HOME is set (give --dir DIR or set TARVOLIN_DIR)");
}

TEST(DataDirectory, PreparingMakesAMissingDirectoryAndRefusesWhatCannotBeUsed) {
  TempDirectory base;
  std::string message;
  bool made = false;

  const DataDirectory user{base.Path("home/.local/share/tarvolin"), DataDirectoryOrigin::kUserDataDirectory};
  ASSERT_TRUE(PrepareDataDirectory(user, made, message)) << message;
  EXPECT_TRUE(made);
  struct stat info {};
  ASSERT_EQ(stat(user.path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(PrepareDataDirectory(user, made, message)) << "an existing one is fine: " << message;
  EXPECT_FALSE(made);

  const DataDirectory named{base.Path("new/dir"), DataDirectoryOrigin::kOption};
  EXPECT_TRUE(PrepareDataDirectory(named, made, message)) << message;
  EXPECT_TRUE(made);
  EXPECT_TRUE(std::filesystem::is_directory(named.path));
  for (const std::string& madeNow : {base.Path("new"), named.path}) {
    ASSERT_EQ(stat(madeNow.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << madeNow << ": a directory made for --dir is its owner's alone too";
  }

  base.Write("file", "x");
  struct Refused {
    std::string path;
    std::string message;
  };
  const Refused refused[] = {
      {base.Path("file"), "data directory " + base.Path("file") + " is not a directory"},
      {base.Path("file/sub"), "data directory " + base.Path("file/sub") + " cannot be used: Not a directory"},
      {"/proc/tarvolin/data", "data directory /proc/tarvolin/data cannot be made: No such file or directory"},
  };
  for (const Refused& r : refused) {
    message.clear();
    EXPECT_FALSE(PrepareDataDirectory({r.path, DataDirectoryOrigin::kEnvironment}, made, message)) << r.path;
    EXPECT_EQ(message, r.message);
  }
  EXPECT_FALSE(std::filesystem::exists("/proc/tarvolin"));
}

// Another user made the directory 0777 and linked Printer.txt to root's file, and root used it
// without a word. As ssh does for its directory, one that others can write, or that is not the
// user's own, is refused with a line that says how to mend it; the current directory in use too.
TEST(DataDirectory, ADirectoryOthersCanWriteOrOfAnotherUserIsRefused) {
  for (const DataDirectoryOrigin origin : {DataDirectoryOrigin::kOption, DataDirectoryOrigin::kUserDataDirectory,
                                           DataDirectoryOrigin::kCurrentDirectory}) {
    for (const mode_t mode : {0777, 0770, 0757, 1777}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(origin)) + " mode " + std::to_string(mode));
      TempDirectory base;
      chmod(base.Path("").c_str(), mode);
      std::string message;
      bool made = true;
      EXPECT_FALSE(PrepareDataDirectory({base.Path(""), origin}, made, message));
      EXPECT_EQ(message, "data directory " + base.Path("") + " can be written by others: make it yours alone with " +
                             "chmod go-w " + base.Path(""));
      EXPECT_FALSE(made);
    }
  }
  TempDirectory mine;
  chmod(mine.Path("").c_str(), 0755);
  std::string message;
  bool made = false;
  EXPECT_TRUE(PrepareDataDirectory({mine.Path(""), DataDirectoryOrigin::kOption}, made, message)) << message;

  if (geteuid() != 0) GTEST_SKIP() << "the directory of another user needs root, to give one away (chown)";
  TempDirectory others;
  ASSERT_EQ(chown(others.Path("").c_str(), 65534, 65534), 0);
  chmod(others.Path("").c_str(), 0755);
  for (const DataDirectoryOrigin origin : {DataDirectoryOrigin::kEnvironment, DataDirectoryOrigin::kCurrentDirectory}) {
    EXPECT_FALSE(PrepareDataDirectory({others.Path(""), origin}, made, message));
    EXPECT_EQ(message, "data directory " + others.Path("") +
                           " belongs to another user (uid 65534): use a directory of your own (--dir DIR), or make it "
                           "yours with chown");
  }
}

}  // namespace
