#include "files/program_data_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_directory.h"

namespace {
// A disk that is full: every write of a file fails.
class FullDisk : public FileLayer {
 public:
  ssize_t Write(int, const void*, size_t) override {
    errno = ENOSPC;
    return -1;
  }
  int Clone(int, int) override {
    errno = ENOSPC;
    return -1;
  }
};

DataDirectorySources OptionOnly(const std::string& directory) {
  DataDirectorySources sources;
  sources.option = directory;
  return sources;
}

// A full disk under a new --dir once ended with status 2 after "Could not copy Dx.dat to
// Dx.dat: No space left on device", the program going on without its database. The failure is
// the start's: a line naming the starter and the target, and no directory left behind, so that
// the next start is a first one again.
TEST(OpenDataDirectory, AStarterThatCannotBeCopiedEndsTheStartNamingBothFiles) {
  TempDirectory base;
  std::filesystem::create_directory(base.Path("starter"));
  base.Write("starter/Dx.dat", std::string(3 * 134, 'r'));
  const std::string target = base.Path("new");
  FullDisk full;
  DataDirectory directory;
  std::string message;
  EXPECT_FALSE(OpenDataDirectory(OptionOnly(target), base.Path("starter/Dx.dat"), directory, message, full));
  EXPECT_EQ(message, "could not copy the starter database " + base.Path("starter/Dx.dat") + " to " + target +
                         "/Dx.dat: No space left on device");
  EXPECT_FALSE(std::filesystem::exists(target));

  EXPECT_TRUE(OpenDataDirectory(OptionOnly(target), base.Path("starter/Dx.dat"), directory, message)) << message;
  EXPECT_EQ(base.Read("new/Dx.dat"), std::string(3 * 134, 'r'));
}

// No data file is ever read from or written to the folder the starter is installed in, which
// the next install writes over.
TEST(OpenDataDirectory, TheStartersFolderIsNoDataDirectory) {
  TempDirectory base;
  std::filesystem::create_directory(base.Path("starter"));
  chmod(base.Path("starter").c_str(), 0755);  // whatever the umask: only the folder's role is refused
  base.Write("starter/Dx.dat", "starter");
  for (const std::string& named : {base.Path("starter"), base.Path("starter/.")}) {
    DataDirectory directory;
    std::string message;
    EXPECT_FALSE(OpenDataDirectory(OptionOnly(named), base.Path("starter/Dx.dat"), directory, message));
    EXPECT_EQ(message, "data directory " + named +
                           " is the folder of the installed starter database, which an install writes over: use "
                           "another (--dir DIR)");
  }
  EXPECT_EQ(base.Read("starter/Dx.dat"), "starter");
}
}  // namespace
