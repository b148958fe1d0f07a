#include <sys/stat.h>

#include <filesystem>

#include <fcntl.h>

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "prefixdb/prefix_file.h"
#include "screens/prefixdb/load_prefix_table.h"
#include "screens/prefixdb/save_prefix_table.h"
#include "screens/prefixdb/sort_prefix_table.h"
#include "support/dialog_fixture.h"
#include "ui/field_editor.h"

namespace {
// The shared table, put back as it was at the end of each test.
class PrefixTableScreens : public ::testing::Test {
 protected:
  PrefixTableScreens() : saved_(ThePrefixTable()) {}
  ~PrefixTableScreens() override { ThePrefixTable() = saved_; }

  // A file of the prefixes in order, stored numbers 7, 8, 9, ...
  static std::string FileOf(const std::vector<std::string>& prefixes) {
    PrefixTable table;
    int i = 0;
    for (const std::string& prefix : prefixes) {
      table.records(++i).prefix = prefix;
      table.DisplayLines(i) = "line " + prefix;
    }
    table.recordCount = static_cast<std::int16_t>(i);
    std::string bytes;
    EncodePrefixFile(table, bytes);
    for (int k = 0; k < i; ++k) bytes[static_cast<std::size_t>(k) * 134] = static_cast<char>(7 + k);
    return bytes;
  }

  DialogFixture f;

 private:
  PrefixTable saved_;
};

std::string RecordPrefix(const std::string& bytes, int k) {
  return bytes.substr(static_cast<std::size_t>(k - 1) * 134 + 2, 4);
}
int RecordNumber(const std::string& bytes, int k) { return bytes[static_cast<std::size_t>(k - 1) * 134]; }
}  // namespace

TEST_F(PrefixTableScreens, LoadShowsItsMessageBlinkingAndKeepsStoredNumbers) {
  f.dir.Write("Dx.dat", FileOf({"K", "VE"}) + "xyz");
  LoadPrefixTable();
  const std::string row = RowText(TheScreen(), 16);
  const std::size_t at = row.find(" Loading Data....Please Wait ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(CellAt(TheScreen(), 16, static_cast<int>(at) + 2).attribute, MakeAttribute(15 + 16, 4));
  EXPECT_EQ(ThePrefixTable().recordCount, 2);
  EXPECT_EQ(ThePrefixTable().records(1).recordNumber, 7);
  EXPECT_EQ(f.session.platform.SleptSeconds(), 0);
}

TEST_F(PrefixTableScreens, LoadNamesAFileItCannotTakeWhole) {
  const struct {
    const char* what;
    int records;
    std::string row16;
    std::string row17;  // the last row of the title window
    int loaded;
  } cases[] = {{"directory", -1, "Dx.dat is a directory", "", 0},
               {"oversized", 452, "Dx.dat: 452 records, first 450 loaded", "", 450},
               {"oversized by far", 100000, "Dx.dat:", "100000 records, first 450 loaded", 450}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogFixture g;
    if (c.records < 0) {
      std::filesystem::create_directory("Dx.dat");
    } else {
      g.dir.Write("Dx.dat", FileOf(std::vector<std::string>(450, "W")) + FileOf({"X", "Y"}));
      std::filesystem::resize_file("Dx.dat", 134u * static_cast<unsigned>(c.records));
    }
    LoadPrefixTable();
    const Screen& shown = g.session.platform.LastShown();
    // What the row holds inside the title window (columns 20 to 60).
    const auto inside = [&](int row) { return Trim(RowText(shown, row).substr(19, 41)); };
    EXPECT_EQ(inside(16), c.row16);
    EXPECT_EQ(inside(17), c.row17);
    EXPECT_NEAR(g.session.platform.SleptSeconds(), 3.0, 0.05);
    EXPECT_EQ(ThePrefixTable().recordCount, c.loaded);
  }
}

TEST_F(PrefixTableScreens, SortShowsTheCountOnRowTen) {
  ThePrefixTable().recordCount = 45;
  SortPrefixTable();
  EXPECT_TRUE(f.Shows(RowText(TheScreen(), 10), "Sorting  45 Records"));
}

TEST_F(PrefixTableScreens, SaveSortsRenumbersAndKeepsThePreviousFileAsBackup) {
  const std::string before = FileOf({"VE", "K", "KA", "K1", "9A"});
  f.dir.Write("Dx.dat", before);
  f.dir.Write("Dx.BAK", "oldest");
  LoadPrefixTable();
  bool sortRequested = true;
  SavePrefixTable(sortRequested);

  EXPECT_FALSE(sortRequested);
  const std::string after = f.dir.Read("Dx.dat");
  ASSERT_EQ(after.size(), 5u * 134u);
  const char* order[] = {"9A  ", "K   ", "K1  ", "KA  ", "VE  "};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(RecordPrefix(after, k), order[k - 1]);
    EXPECT_EQ(RecordNumber(after, k), k);
  }
  EXPECT_EQ(f.dir.Read("Dx.BAK"), before);
  EXPECT_EQ(f.dir.Names(), (std::set<std::string>{"Dx.BAK", "Dx.dat"}));

  bool noSort = false;
  SavePrefixTable(noSort);  // unsorted save: the table as it is, the last file as backup
  EXPECT_EQ(f.dir.Read("Dx.dat"), after);
  EXPECT_EQ(f.dir.Read("Dx.BAK"), after);
}

TEST_F(PrefixTableScreens, SaveWritesAFileRemovedBehindTheProgramsBack) {
  f.dir.Write("Dx.dat", FileOf({"K"}));
  f.dir.Write("Dx.BAK", "older");
  LoadPrefixTable();
  std::filesystem::remove("Dx.dat");
  bool sortRequested = false;
  SavePrefixTable(sortRequested);
  EXPECT_EQ(RecordPrefix(f.dir.Read("Dx.dat"), 1), "K   ");
  EXPECT_EQ(f.dir.Read("Dx.BAK"), "older");
}

// The save is refused (here the file's name is taken by a directory, or the file was not
// loaded whole): a window says so, the files stay, the table in memory stays.
TEST_F(PrefixTableScreens, ASaveThatCannotBeMadeLosesNothing) {
  f.dir.Write("Dx.dat", FileOf({"VE", "K"}));
  LoadPrefixTable();
  std::filesystem::rename("Dx.dat", "Dx.BAK");
  std::filesystem::create_directory("Dx.dat");
  f.session.platform.AddKey(" ");
  bool sortRequested = true;
  SavePrefixTable(sortRequested);
  EXPECT_TRUE(f.Shows(f.LastRow(10), "Could not save Dx.dat: it was changed by another program"));
  EXPECT_EQ(f.session.platform.BeepCount(), 1);
  EXPECT_EQ(f.dir.Read("Dx.BAK"), FileOf({"VE", "K"}));
  EXPECT_EQ(ThePrefixTable().recordCount, 2);
  EXPECT_FALSE(sortRequested);

  ThePrefixTable().saveRefusal = "only 450 of 500 records were loaded";
  std::filesystem::remove("Dx.dat");
  f.session.platform.AddKey(" ");
  SavePrefixTable(sortRequested);
  EXPECT_TRUE(f.Shows(f.LastRow(10), "Could not save Dx.dat: only 450 of 500 records were loaded"));
  EXPECT_FALSE(f.dir.Exists("Dx.dat"));
}

// Another program wrote "Dx.dat" after the load: in place with the same length, by appending,
// or by putting another file of the same length and date in its place. The save writes
// nothing, says so, and keeps the table's changes as not saved.
TEST_F(PrefixTableScreens, ASaveNeverReplacesAFileThatChangedSinceTheLoad) {
  const struct {
    const char* how;
    std::function<void()> change;
  } cases[] = {
      {"rewritten in place",
       [] {
         std::ofstream out("Dx.dat", std::ios::binary | std::ios::in);
         out << "XX";
       }},
      {"appended to", [] { std::ofstream("Dx.dat", std::ios::binary | std::ios::app) << std::string(134, 'x'); }},
      {"replaced by a twin",
       [] {
         std::filesystem::copy_file("Dx.dat", "twin.dat");
         struct stat info {};
         stat("Dx.dat", &info);
         const struct timespec times[2] = {info.st_atim, info.st_mtim};
         utimensat(AT_FDCWD, "twin.dat", times, 0);
         std::filesystem::rename("twin.dat", "Dx.dat");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    DialogFixture g;
    g.dir.Write("Dx.dat", FileOf({"VE", "K"}));
    g.dir.SetModifiedTime("Dx.dat", 1000000000);
    LoadPrefixTable();
    c.change();
    const std::string written = g.dir.Read("Dx.dat");
    g.session.platform.AddKey(" ");
    bool sortRequested = true;
    SavePrefixTable(sortRequested);
    EXPECT_TRUE(g.Shows(RowText(g.session.platform.KeyScreens().back(), 10),
                        "Could not save Dx.dat: it was changed by another program"));
    EXPECT_EQ(g.dir.Read("Dx.dat"), written);
    EXPECT_FALSE(g.dir.Exists("Dx.BAK"));
    EXPECT_TRUE(ThePrefixTable().unsavedChanges);
  }
}

// After a save the saved file is the one the next save may replace.
TEST_F(PrefixTableScreens, SavesFollowEachOtherAndClearTheUnsavedMark) {
  f.dir.Write("Dx.dat", FileOf({"K"}));
  LoadPrefixTable();
  ThePrefixTable().unsavedChanges = true;
  bool sortRequested = false;
  for (int save = 0; save < 3; ++save) {
    SavePrefixTable(sortRequested);
    EXPECT_FALSE(ThePrefixTable().unsavedChanges) << save;
  }
  EXPECT_EQ(f.session.platform.BeepCount(), 0);
}

// A linked "Dx.dat" stays a link: the file it leads to is saved, with its backup beside it and
// its permissions kept. A read-only "Dx.dat" is not replaced.
TEST_F(PrefixTableScreens, SavesThroughALinkAndRefusesAReadOnlyFile) {
  std::filesystem::create_directory("data");
  f.dir.Write("data/prefixes.dat", FileOf({"VE", "K"}));
  chmod("data/prefixes.dat", 0640);
  std::filesystem::create_symlink("data/prefixes.dat", "Dx.dat");
  LoadPrefixTable();
  bool sortRequested = true;
  SavePrefixTable(sortRequested);
  EXPECT_TRUE(std::filesystem::is_symlink("Dx.dat"));
  EXPECT_EQ(RecordPrefix(f.dir.Read("data/prefixes.dat"), 1), "K   ");
  EXPECT_EQ(f.dir.Read("data/prefixes.BAK"), FileOf({"VE", "K"}));
  EXPECT_FALSE(f.dir.Exists("Dx.BAK"));
  struct stat info {};
  stat("data/prefixes.dat", &info);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  std::filesystem::remove("Dx.dat");
  f.dir.Write("Dx.dat", FileOf({"W"}));
  chmod("Dx.dat", 0444);
  LoadPrefixTable();
  f.session.platform.AddKey(" ");
  SavePrefixTable(sortRequested);
  EXPECT_TRUE(f.Shows(f.LastRow(10), "Could not save Dx.dat: the file is read-only"));
  EXPECT_EQ(f.dir.Read("Dx.dat"), FileOf({"W"}));
  stat("Dx.dat", &info);
  EXPECT_EQ(info.st_mode & 07777, 0444u);
  EXPECT_TRUE(ThePrefixTable().unsavedChanges);
}
