/*
 * Tests AddRecords from the keys typed into its form to the bytes of Dx.dat on disk. The fixture
 * makes a temporary directory current and puts the same two records in the global table and in the
 * file, keeping the file's bytes in fileBefore. Add plays the keys, and the tests then compare the
 * table, the file decoded again by Saved, and the backup Dx.BAK. An untouched Dx.dat with no
 * Dx.BAK means that nothing was saved.
 */
#include "screens/prefixdb/add_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_state_init.h"
#include "prefixdb/prefix_file.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "support/temp_directory.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {

const std::string kF10 = ExtendedKeyText(kScanF10);

// The keys of one filled form: a prefix and a country, then F10.
std::vector<std::string> FormKeys(const std::string& prefix, const std::string& country) {
  // Enter moves from the prefix field to the country field, and F10 completes the form with the
  // other fields as they stand.
  std::vector<std::string> keys = TypedKeys(prefix);
  keys.push_back(kEnterKey);
  for (const std::string& key : TypedKeys(country)) keys.push_back(key);
  keys.push_back(kF10);
  return keys;
}

// Records are numbered from 1, and prefixes are trimmed because the stored fields are padded.
std::vector<std::string> Prefixes(const PrefixTable& table) {
  std::vector<std::string> prefixes;
  for (int i = 1; i <= table.recordCount; ++i) prefixes.push_back(Trim(table.records(i).prefix));
  return prefixes;
}

class AddRecordsTest : public ::testing::Test {
 protected:
  AddRecordsTest() {
    // Must come before the file is written: Dx.dat is a relative name and would otherwise land in
    // the directory the tests were started from.
    directory.WorkInside();
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    FillTable(
        {RecordOf("K", "United States", 5, "N. America", 40, 75), RecordOf("VE", "Canada", 4, "N. America", 45, 75)});
    EncodePrefixFile(ThePrefixTable(), fileBefore);
    directory.Write("Dx.dat", fileBefore);
  }
  ~AddRecordsTest() override { ThePrefixTable() = PrefixTable{}; }

  // The groups are simply joined into one script. True means that AddRecords returned by itself,
  // false that it still wanted a key.
  bool Add(const std::vector<std::vector<std::string>>& keyGroups) {
    for (const auto& keys : keyGroups) session.platform.AddKeys(keys);
    return !session.RunUntilKeysRunOut([] { AddRecords(); });
  }
  // Reads from disk into a separate table, so a change made only in memory cannot pass for a saved
  // one.
  PrefixTable Saved() const {
    PrefixTable saved;
    PrefixFileReport report;
    DecodePrefixFile(directory.Read("Dx.dat"), saved, report);
    return saved;
  }

  TempDirectory directory;
  ScriptedSession session;
  std::string fileBefore;
};

TEST_F(AddRecordsTest, EscInTheFirstFormSavesNothing) {
  EXPECT_TRUE(Add({{"Z", kEscapeKey}}));
  EXPECT_EQ(ThePrefixTable().recordCount, 2);
  EXPECT_EQ(directory.Read("Dx.dat"), fileBefore);
  EXPECT_FALSE(directory.Exists("Dx.BAK"));
  EXPECT_FALSE(TheScreen().cursorVisible);
}

TEST_F(AddRecordsTest, TwoRecordsThenNSaveOnceSorted) {
  EXPECT_TRUE(Add({FormKeys("ZL", "NEW ZEALAND"), {"Q", "Y"}, FormKeys("9A", "CROATIA"), {"N"}}));
  const auto& screens = session.platform.KeyScreens();
  // Screens count from 0 and the form's keys take the first ones, so the form's key count is the
  // index of the read at the question.
  const std::size_t question = FormKeys("ZL", "NEW ZEALAND").size();
  EXPECT_EQ(ScreenText(screens.at(question), 8, 12, 20, 63), R"(  ╒══════════════════════════════════════╕  
  │                                      │  
  │  Add Another? (Y)es or (N)o....      │  
  │                                      │  
  ╘══════════════════════════════════════╛  )");
  EXPECT_EQ(session.platform.BeepCount(), 1);  // Q
  // Both new records stood unsorted at the end until the one save at the end.
  EXPECT_EQ(directory.Read("Dx.BAK"), fileBefore);
  EXPECT_EQ(Prefixes(ThePrefixTable()), (std::vector<std::string>{"9A", "K", "VE", "ZL"}));
  const PrefixTable saved = Saved();
  EXPECT_EQ(Prefixes(saved), (std::vector<std::string>{"9A", "K", "VE", "ZL"}));
  // Records are renumbered by the sort: 9A was entered last and becomes record 1.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(saved.records(k).recordNumber, k);
  EXPECT_EQ(Trim(saved.records(1).country), "CROATIA");
  EXPECT_EQ(saved.DisplayLines(4).substr(0, 7), "\xB3 ZL   ");
}

// Leaving the second form with Esc drops only that form; the record completed before it is still
// sorted in and saved.
TEST_F(AddRecordsTest, OneRecordYesThenEscSavesTheFirst) {
  EXPECT_TRUE(Add({FormKeys("AA", "FIRST"), {"Y", "B", "B", kEscapeKey}}));
  EXPECT_EQ(ThePrefixTable().recordCount, 3);
  EXPECT_EQ(Prefixes(Saved()), (std::vector<std::string>{"AA", "K", "VE"}));
  EXPECT_EQ(directory.Read("Dx.BAK"), fileBefore);
}

TEST_F(AddRecordsTest, AFullTableOpensNoForm) {
  FillNumberedTable(450);
  // The file is written again to match the larger table, so the comparison at the end is with 450
  // records and not the fixture's two.
  EncodePrefixFile(ThePrefixTable(), fileBefore);
  directory.Write("Dx.dat", fileBefore);
  EXPECT_TRUE(Add({{"K"}}));
  // The first key read already finds the message, so no form was opened before it.
  const Screen& told = session.platform.KeyScreens().at(0);
  EXPECT_NE(ScreenText(told, 10, 10).find("Database Full: 450 Records"), std::string::npos);
  EXPECT_EQ(ScreenText(told, 6, 6, 32, 35), "    ");  // no form
  EXPECT_EQ(ThePrefixTable().recordCount, 450);
  EXPECT_EQ(directory.Read("Dx.dat"), fileBefore);
  EXPECT_FALSE(directory.Exists("Dx.BAK"));
}

TEST_F(AddRecordsTest, FillingTheLastPlaceSavesAndTellsWhenAnotherIsAsked) {
  FillNumberedTable(449);
  EncodePrefixFile(ThePrefixTable(), fileBefore);
  directory.Write("Dx.dat", fileBefore);
  // The form fills place 450, so Y brings the message in place of a second form, and Enter answers
  // it. A sorts ahead of the numbered prefixes, which makes it record 1 in the file.
  EXPECT_TRUE(Add({FormKeys("A", "LAST ONE"), {"Y", kEnterKey}}));
  EXPECT_NE(ScreenText(session.platform.KeyScreens().back(), 10, 10).find("Database Full"), std::string::npos);
  EXPECT_EQ(ThePrefixTable().recordCount, 450);
  const PrefixTable saved = Saved();
  EXPECT_EQ(saved.recordCount, 450);
  EXPECT_EQ(Trim(saved.records(1).prefix), "A");
}

}  // namespace
