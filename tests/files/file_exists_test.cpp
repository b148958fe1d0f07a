#include "files/file_exists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_directory.h"

namespace {

TEST(FileExists, OnlyForReadableFiles) {
  TempDirectory dir;
  EXPECT_FALSE(FileExists(dir.Path("Config.dat")));
  EXPECT_FALSE(std::filesystem::exists(dir.Path("Config.dat")));  // asking leaves nothing behind
  dir.Write("Config.dat", "");
  EXPECT_TRUE(FileExists(dir.Path("Config.dat")));
  std::filesystem::create_directory(dir.Path("Dx.dat"));
  EXPECT_FALSE(FileExists(dir.Path("Dx.dat")));  // a directory is no file to read
}

}  // namespace
