#include <filesystem>

#include <gtest/gtest.h>

#include "support/dialog_fixture.h"
#include "prefixdb/load_prefix_table.h"
#include "prefixdb/prefix_file.h"
#include "prefixdb/save_prefix_table.h"
#include "prefixdb/sort_prefix_table.h"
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

std::string RecordPrefix(const std::string& bytes, int k) { return bytes.substr(static_cast<std::size_t>(k - 1) * 134 + 2, 4); }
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

// The save fails (here the file's name is taken by a directory) or is refused (the file was
// not loaded whole): a window says so, the files stay, the table in memory stays.
TEST_F(PrefixTableScreens, ASaveThatCannotBeMadeLosesNothing) {
  f.dir.Write("Dx.dat", FileOf({"VE", "K"}));
  LoadPrefixTable();
  std::filesystem::rename("Dx.dat", "Dx.BAK");
  std::filesystem::create_directory("Dx.dat");
  f.session.platform.AddKey(" ");
  bool sortRequested = true;
  SavePrefixTable(sortRequested);
  EXPECT_TRUE(f.Shows(f.LastRow(10), "Could not save Dx.dat: Is a directory"));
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
