#include "files/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>


namespace {

namespace fs = std::filesystem;

// A fixed modification time with nanoseconds, so a copy that loses them is caught.
constexpr struct timespec kSourceTime = {981173106, 123456789};  // 2001-02-03

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tarvolin_os_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string PathOf(const std::string& name) const { return (dir / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
    const struct timespec times[2] = {kSourceTime, kSourceTime};
    EXPECT_EQ(::utimensat(AT_FDCWD, PathOf(name).c_str(), times, 0), 0);
    return PathOf(name);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static struct timespec ModificationTime(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim;
  }
  fs::path dir;
};

TEST_F(FileTest, FileExistsOnlyForReadableFiles) {
  EXPECT_FALSE(FileExists(PathOf("Config.dat")));
  EXPECT_FALSE(fs::exists(PathOf("Config.dat")));  // asking leaves nothing behind
  EXPECT_TRUE(FileExists(Write("Config.dat", "")));
  fs::create_directory(PathOf("Dx.dat"));
  EXPECT_FALSE(FileExists(PathOf("Dx.dat")));  // a directory is no file to read
}

TEST_F(FileTest, CopyKeepsBytesAndModificationTime) {
  for (std::size_t size : {0, 1, 4095, 4096, 4097, 8192, 10000}) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 4096);
    const std::string source = Write("Dx.dat", bytes);
    const std::string copy = PathOf("Dx.BAK");
    EXPECT_EQ(CopyFileKeepingDate(source, copy), 0) << size;
    EXPECT_EQ(Read(copy), bytes) << size;
    const struct timespec copied = ModificationTime(copy);
    EXPECT_EQ(copied.tv_sec, kSourceTime.tv_sec) << size;
    EXPECT_EQ(copied.tv_nsec, kSourceTime.tv_nsec) << size;
  }
}

TEST_F(FileTest, CopyReplacesALongerDestination) {
  const std::string source = Write("Config.dat", "short");
  const std::string copy = Write("Config.BAK", std::string(9000, 'x'));
  EXPECT_EQ(CopyFileKeepingDate(source, copy), 0);
  EXPECT_EQ(Read(copy), "short");
}

TEST_F(FileTest, MissingSourceGivesItsErrorNumberAndCreatesNothing) {
  EXPECT_EQ(CopyFileKeepingDate(PathOf("Dx.dat"), PathOf("Dx.BAK")), 2);
  EXPECT_FALSE(fs::exists(PathOf("Dx.BAK")));
}

TEST_F(FileTest, FailuresOnTheWayGiveMinusOne) {
  const std::string source = Write("Dx.dat", std::string(5000, 'a'));
  fs::create_directory(PathOf("folder"));
  EXPECT_EQ(CopyFileKeepingDate(source, PathOf("no such folder/Dx.BAK")), -1);  // cannot create
  EXPECT_EQ(CopyFileKeepingDate(source, PathOf("folder")), -1);                // a directory
  EXPECT_EQ(CopyFileKeepingDate(source, "/dev/full"), -1);                      // write falls short
  EXPECT_EQ(CopyFileKeepingDate(PathOf("folder"), PathOf("copy")), -1);         // source unreadable
}

TEST_F(FileTest, CopyOntoItselfKeepsTheFile) {
  const std::string source = Write("Dx.dat", "keep me");
  EXPECT_EQ(CopyFileKeepingDate(source, source), -1);
  EXPECT_EQ(CopyFileKeepingDate(source, (dir / "." / "Dx.dat").string()), -1);
  EXPECT_EQ(Read(source), "keep me");
}

}  // namespace
