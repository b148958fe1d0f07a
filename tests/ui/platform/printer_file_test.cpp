#include "ui/platform/printer_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class PrinterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarvolin-printer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::string Path(const std::string& name) const { return (directory / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path directory;
};

TEST_F(PrinterFileTest, AppendsLinesWithCrLfAndThePageBreakAsItStands) {
  const std::string path = Path("Printer.txt");
  std::ofstream(path, std::ios::binary) << "earlier report\r\n";
  {
    PrinterFile printer(path);
    EXPECT_TRUE(printer.PrintLine("  Bearing 123").ok);
    // in the file as soon as it is printed, while the printer is still in use
    EXPECT_EQ(Contents(path), "earlier report\r\n  Bearing 123\r\n");
    EXPECT_TRUE(printer.PrintLine("").ok);
    const PrintResult pageBreak = printer.PrintPageBreak("\f");
    EXPECT_TRUE(pageBreak.ok);
    EXPECT_EQ(pageBreak.message, "");
    EXPECT_EQ(Contents(path), "earlier report\r\n  Bearing 123\r\n\r\n\f");
    EXPECT_TRUE(printer.PrintLine("next page").ok);
    EXPECT_TRUE(printer.PrintPageBreak("").ok);
    EXPECT_TRUE(printer.PrintLine("tail").ok);
  }
  EXPECT_EQ(Contents(path), "earlier report\r\n  Bearing 123\r\n\r\n\fnext page\r\ntail\r\n");
}

// Regression: reports printed after Printer.txt was renamed or removed went into the file still
// held open, lost with it. Closed between reports, the next one opens the name afresh.
TEST_F(PrinterFileTest, AfterCloseAFileRenamedOrRemovedIsLeftAndANewOneIsMade) {
  const std::string path = Path("Printer.txt");
  const std::string old = Path("Printer.old");
  for (const bool renamed : {true, false}) {
    SCOPED_TRACE(renamed ? "renamed" : "removed");
    std::filesystem::remove(path);
    std::filesystem::remove(old);
    PrinterFile printer(path);
    EXPECT_TRUE(printer.PrintLine("first report").ok);
    EXPECT_TRUE(printer.PrintPageBreak("\f").ok);
    printer.Close();
    if (renamed) {
      std::filesystem::rename(path, old);
    } else {
      std::filesystem::remove(path);
    }
    EXPECT_TRUE(printer.PrintLine("second report").ok);
    EXPECT_TRUE(printer.PrintPageBreak("\f").ok);
    EXPECT_EQ(Contents(path), "second report\r\n\f");
    if (renamed) {
      EXPECT_EQ(Contents(old), "first report\r\n\f");
    }
  }
}

TEST_F(PrinterFileTest, ReportsAFileThatCannotBeOpenedAndCarriesOn) {
  // Tests may run as root, where a read-only directory would not stop the write.
  std::filesystem::create_directory(Path("Printer.txt"));
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {Path("Printer.txt"), "Is a directory"},
      {Path("missing/Printer.txt"), "No such file or directory"},
  };
  for (const auto& c : cases) {
    PrinterFile printer(c.path);
    const PrintResult line = printer.PrintLine("x");
    EXPECT_FALSE(line.ok);
    EXPECT_EQ(line.message, c.path + ": " + c.reason);
    const PrintResult pageBreak = printer.PrintPageBreak("\f");
    EXPECT_FALSE(pageBreak.ok);
    EXPECT_EQ(pageBreak.message, c.path + ": " + c.reason);
  }
}

TEST_F(PrinterFileTest, ReportsAFailedWriteAtTheLineThatFailed) {
  PrinterFile printer("/dev/full");
  const PrintResult line = printer.PrintLine("x");
  EXPECT_FALSE(line.ok);
  EXPECT_EQ(line.message, "/dev/full: No space left on device");
  const PrintResult pageBreak = printer.PrintPageBreak("\f");
  EXPECT_FALSE(pageBreak.ok);
  EXPECT_EQ(pageBreak.message, "/dev/full: No space left on device");
}

TEST_F(PrinterFileTest, OpensAgainOnceTheCauseIsGone) {
  const std::string path = Path("later/Printer.txt");
  PrinterFile printer(path);
  EXPECT_FALSE(printer.PrintLine("lost").ok);
  std::filesystem::create_directory(Path("later"));
  EXPECT_TRUE(printer.PrintLine("kept").ok);
  EXPECT_TRUE(printer.PrintPageBreak("\f").ok);
  EXPECT_EQ(Contents(path), "kept\r\n\f");
}

}  // namespace

namespace {
// Another user linked Printer.txt to root's file, which grew by every report root printed. A
// link under the name is never followed, and a pipe without a reader never waits.
TEST_F(PrinterFileTest, ALinkOrAPipeUnderTheNameIsRefused) {
  const std::string victim = Path("secret");
  std::ofstream(victim, std::ios::binary) << "root's own";
  for (const std::string& target : {victim, Path("none")}) {
    std::filesystem::remove(Path("Printer.txt"));
    std::filesystem::create_symlink(target, Path("Printer.txt"));
    PrinterFile printer(Path("Printer.txt"));
    const PrintResult result = printer.PrintLine("Beam Heading Table");
    EXPECT_FALSE(result.ok) << target;
    EXPECT_EQ(result.message, Path("Printer.txt") + " is a link, which is never followed");
  }
  EXPECT_EQ(Contents(victim), "root's own");
  EXPECT_FALSE(std::filesystem::exists(Path("none")));

  std::filesystem::remove(Path("Printer.txt"));
  ASSERT_EQ(mkfifo(Path("Printer.txt").c_str(), 0600), 0);
  PrinterFile printer(Path("Printer.txt"));
  EXPECT_FALSE(printer.PrintLine("Beam Heading Table").ok);
}
}  // namespace
