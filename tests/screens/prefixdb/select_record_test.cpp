/*
 * Runs the record selection screen on scripted keys, over a table of three numbered records and a
 * Dx.dat encoded from that same table in a temporary directory. The fixture's Select feeds the
 * keys and runs the screen; the tests then compare the screens captured at key reads, the records
 * in memory and the files on disk with what they should hold.
 */
#include "screens/prefixdb/select_record.h"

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

const std::string kDown = ExtendedKeyText(kScanDown);
const std::string kF10 = ExtendedKeyText(kScanF10);

class RunSelectRecordTest : public ::testing::Test {
 protected:
  RunSelectRecordTest() {
    directory.WorkInside();
    FillFixedTables(State(), CalendarDate{6, 1, 2026});
    FillNumberedTable(3);
    EncodePrefixFile(ThePrefixTable(), fileBefore);
    directory.Write("Dx.dat", fileBefore);
  }
  // The table is global and outlives the fixture, so it is emptied here to keep these records from
  // reaching a later test.
  ~RunSelectRecordTest() override { ThePrefixTable() = PrefixTable{}; }

  // True when the screen returned by itself, false when it still wanted a key after the last one.
  bool Select(const std::vector<std::string>& keys) {
    session.platform.AddKeys(keys);
    return !session.RunUntilKeysRunOut([] { RunSelectRecord(); });
  }
  // Whether the screen at key read i shows the browser's headings.
  bool BrowserAt(std::size_t i) const {
    return ScreenText(session.platform.KeyScreens().at(i), 2, 2).find("Pfx") != std::string::npos;
  }

  TempDirectory directory;
  ScriptedSession session;
  std::string fileBefore;
};

TEST_F(RunSelectRecordTest, ContinueSearchShowsTheBrowserAgainUntilARecordIsEdited) {
  EXPECT_TRUE(Select({kEnterKey, "C", kDown, kEnterKey, "E", kDown, "X", kF10}));
  EXPECT_TRUE(BrowserAt(0));
  EXPECT_FALSE(BrowserAt(1));  // the editor's prompt for record 1
  EXPECT_TRUE(BrowserAt(2));   // a fresh browser on record 1 again
  // The typed X replaced the first letter of "Country 002" instead of being inserted before it.
  EXPECT_EQ(Trim(ThePrefixTable().records(2).country), "Xountry 002");
  EXPECT_EQ(Trim(ThePrefixTable().records(1).country), "Country 001");
  EXPECT_EQ(directory.Read("Dx.BAK"), fileBefore);
}

TEST_F(RunSelectRecordTest, EscInTheBrowserOrAtThePromptEndsIt) {
  EXPECT_TRUE(Select({kEscapeKey}));

  ScriptedSession fresh;
  FillFixedTables(State(), CalendarDate{6, 1, 2026});
  fresh.platform.AddKeys({kEnterKey, kEscapeKey});
  EXPECT_FALSE(fresh.RunUntilKeysRunOut([] { RunSelectRecord(); }));
  // One screen per key read: the browser, then the editor's prompt.
  EXPECT_EQ(fresh.platform.KeyScreens().size(), 2u);
  EXPECT_EQ(directory.Read("Dx.dat"), fileBefore);
  EXPECT_FALSE(directory.Exists("Dx.BAK"));
}

}  // namespace
