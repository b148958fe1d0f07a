/*
 * Drives the record browser with scripted keys and checks which records it lists, which row it
 * highlights, how often it beeps and what it returns. A test fills the shared ThePrefixTable(),
 * queues keys and runs BrowseRecords until it returns or asks for a key that is not there. The
 * last recorded screen then shows where the keys led. The helpers reduce a screen to lists of
 * record numbers and rows, so that a whole page can be compared at once. The fixture empties the
 * table again, since it outlives the test.
 */
#include "screens/prefixdb/record_browser.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {

const std::string kUp = ExtendedKeyText(kScanUp);
const std::string kDown = ExtendedKeyText(kScanDown);
const std::string kPageUp = ExtendedKeyText(kScanPageUp);
const std::string kPageDown = ExtendedKeyText(kScanPageDown);
const std::string kHome = ExtendedKeyText(kScanHome);
const std::string kEnd = ExtendedKeyText(kScanEnd);

// The highlighted record: the normal colours swapped (1 on 15, shown as 1 on 7).
constexpr std::uint8_t kListHighlight = 0x71;
constexpr std::uint8_t kStatusAttribute = 0x4F;
// Rows 4 to 23 make a page of 20 records, so pages start at records 1, 21, 41 and so on. The
// expected numbers below rest on this.
constexpr int kFirstListRow = 4;
constexpr int kLastListRow = 23;

// The part of the status line that is there on each page. The tests append the page keys that can
// be used from where the browser stands.
const std::string kKeysText = " < Esc > < Up ↑ > < Dn ↓ > < Enter > ";

// The status line as text, without the blanks around the centred message.
std::string StatusText(const Screen& screen) {
  // Columns 2 to 79 leave out the frame. The line must hold some text, for there is no branch for
  // a blank one.
  const std::string row = ScreenText(screen, 24, 24, 2, 79);
  const auto first = row.find_first_not_of(' ');
  const auto last = row.find_last_not_of(' ');
  // One blank is put back on each side, so the result can be compared with kKeysText plus its
  // additions, which begin and end with a blank.
  return " " + row.substr(first, last - first + 1) + " ";
}

// Rows of the list in the highlight colours.
std::vector<int> HighlightedRows(const Screen& screen) {
  // One cell stands for its row: index 2 is column 3, inside the prefix column. All matching rows
  // are gathered, so a highlight left behind on an old row shows up as a second entry.
  std::vector<int> rows;
  for (int row = kFirstListRow; row <= kLastListRow; ++row)
    if (screen.cells[static_cast<std::size_t>(row - 1)][2].attribute == kListHighlight) rows.push_back(row);
  return rows;
}

// Records listed on rows 4-23 in order, 0 for a filler row.
std::vector<int> ListedRecords(const Screen& screen) {
  std::vector<int> records;
  for (int row = kFirstListRow; row <= kLastListRow; ++row) records.push_back(ListedRecord(screen, row));
  return records;
}

// The numbers first to last, then a 0 for each filler row. Range(41, 45, 15) is the last page of
// 45 records: 5 numbers and 15 zeros, 20 values for 20 rows.
std::vector<int> Range(int first, int last, int fillers = 0) {
  std::vector<int> values;
  for (int i = first; i <= last; ++i) values.push_back(i);
  values.insert(values.end(), static_cast<std::size_t>(fillers), 0);
  return values;
}

class BrowseRecordsTest : public ::testing::Test {
 protected:
  ~BrowseRecordsTest() override { ThePrefixTable() = PrefixTable{}; }

  // Browses with the keys; returns the number given back (-1 when none was).
  int Browse(const std::vector<std::string>& keys) {
    session.platform.AddKeys(keys);
    // Stays -1 when the keys run out inside the browser, as well as after Esc. A test that must
    // know which it was looks at ranOut and left.
    int picked = -1;
    ranOut = session.RunUntilKeysRunOut([&] {
      const std::optional<int> answer = BrowseRecords();
      left = !answer.has_value();
      picked = answer.value_or(-1);
    });
    return picked;
  }
  const Screen& Last() const { return session.platform.KeyScreens().back(); }

  ScriptedSession session;
  bool ranOut = false;
  bool left = false;  // Esc gave nothing back
};

TEST_F(BrowseRecordsTest, FirstPageOfAShortTable) {
  FillTable({RecordOf("K", "United States", 5, "N. America", 40.5f, 75.25f),
             RecordOf("VK", "Australia", 30, "Oceania", -35, -149),
             RecordOf("ZL", "New Zealand", 32, "Oceania", -41.25f, -174.75f)});
  // With no keys the browser stops at its first read, and the screen kept there is the first page
  // as drawn. The signs become letters: latitude -35 is 35.00 S., longitude 75.25 is 75.25 W. and
  // -149 is 149.00 E.
  Browse({});
  const Screen& shown = Last();
  EXPECT_EQ(ScreenText(shown, 1, 8), R"(╒══════════════════════════════════════════════════════════════════════════════╕
│  Pfx            Country               Continent    Zone  Latitude  Longitude │
╞══════╤═══════════════════════════════╤════════════╤═════╤═════════╤══════════╡
│ K    │ United States                 │ N. America │   5 │ 40.50 N.│  75.25 W.│
│ VK   │ Australia                     │ Oceania    │  30 │ 35.00 S.│ 149.00 E.│
│ ZL   │ New Zealand                   │ Oceania    │  32 │ 41.25 S.│ 174.75 E.│
│░░░░░░│░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░│░░░░░░░░░░░░│░░░░░│░░░░░░░░░│░░░░░░░░░░│
│░░░░░░│░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░│░░░░░░░░░░░░│░░░░░│░░░░░░░░░│░░░░░░░░░░│)");
  EXPECT_EQ(ScreenText(shown, 23, 25),
            R"(│░░░░░░│░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░│░░░░░░░░░░░░│░░░░░│░░░░░░░░░│░░░░░░░░░░│
│           < Esc > < Up ↑ > < Dn ↓ > < Enter > < Home > < PgUp >              │
╘══════╧═══════════════════════════════╧════════════╧═════╧═════════╧══════════╛)");
  const AttributeLegend legend = {{kNormalAttribute, 'n'}, {kListHighlight, 'h'}, {kStatusAttribute, 's'}};
  // The heading rule above and the second record below stay in the normal colours; the highlight
  // covers row 4 over all 80 columns, frame included.
  EXPECT_EQ(AttributeText(shown, legend, 3, 5, 1, 10), "nnnnnnnnnn\nhhhhhhhhhh\nnnnnnnnnnn");
  EXPECT_EQ(AttributeText(shown, legend, 4, 4), std::string(80, 'h'));
  // Column 1 is the frame and keeps the normal colours; the status colours start at column 2.
  EXPECT_EQ(AttributeText(shown, legend, 24, 24, 1, 3), "nss");
}

// Where a run of keys leaves the browser: the records listed, the highlighted row, the beeps.
struct PageCase {
  const char* what;
  int recordCount;
  std::vector<std::string> keys;
  std::vector<int> listed;  // rows 4-23 after the last key, 0 for filler rows
  int highlightedRow;
  int beeps;
};

// A move to another page puts the highlight on its top row, except Up from the first record of a
// page, which goes to the last row of the page before. A key that cannot move beeps and changes
// nothing. With 20 records there is one page, so Home, PgUp, End and PgDn each beep; with 40
// records End leads to 21, not to an empty third page.
TEST_F(BrowseRecordsTest, PagesMoveAsTheKeysSay) {
  const std::vector<PageCase> cases = {
      {"45: End from page 1", 45, {kEnd}, Range(41, 45, 15), 4, 0},
      {"45: Down on the last record", 45, {kEnd, kDown, kDown, kDown, kDown, kDown}, Range(41, 45, 15), 8, 1},
      {"45: Down across the page end",
       45,
       {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown,
        kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown},
       Range(21, 40),
       4,
       0},
      {"45: PgDn twice, then PgDn and End beep", 45, {kPageDown, kPageDown, kPageDown, kEnd}, Range(41, 45, 15), 4, 2},
      {"45: End, PgUp", 45, {kEnd, kPageUp}, Range(21, 40), 4, 0},
      {"45: End, Home", 45, {kEnd, kHome}, Range(1, 20), 4, 0},
      {"40: End", 40, {kEnd}, Range(21, 40), 4, 0},
      {"40: Up from record 21", 40, {kEnd, kUp}, Range(1, 20), 23, 0},
      {"40: Up from 21, then PgDn", 40, {kEnd, kUp, kPageDown}, Range(21, 40), 4, 0},
      {"40: Up from 21, Up again moves one row", 40, {kEnd, kUp, kUp}, Range(1, 20), 22, 0},
      {"20: Home, PgUp, End, PgDn beep", 20, {kHome, kPageUp, kEnd, kPageDown}, Range(1, 20), 4, 4},
      {"20: Up on record 1, Down on record 20",
       20,
       {kUp,   kEnd,  kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown,
        kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown},
       Range(1, 20),
       23,
       3},
      {"3: keys the browser does not take",
       3,
       {"A", " ", ExtendedKeyText(kScanF10), kBackspaceKey, ExtendedKeyText(63) /* F5 */,
        ExtendedKeyText(176) /* Shift+Up */, kDown},
       Range(1, 3, 17),
       5,
       6},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new session for each case starts the beep count and the recorded screens from nothing.
    ScriptedSession fresh;
    FillNumberedTable(c.recordCount);
    fresh.platform.AddKeys(c.keys);
    int picked = -1;
    fresh.RunUntilKeysRunOut([&] { picked = BrowseRecords().value_or(-1); });
    const Screen& shown = fresh.platform.KeyScreens().back();
    EXPECT_EQ(ListedRecords(shown), c.listed);
    EXPECT_EQ(HighlightedRows(shown), std::vector<int>{c.highlightedRow});
    EXPECT_EQ(fresh.platform.BeepCount(), c.beeps);
    // None of the cases has Enter or Esc, so the browser is still waiting and has given nothing
    // back.
    EXPECT_EQ(picked, -1);
  }
}

TEST_F(BrowseRecordsTest, EnterOnRow17OfPage3Returns54) {
  FillNumberedTable(60);
  // Two PgDn lead to record 41 on row 4, and 13 Downs lead to row 17: 41 + 13 = 54.
  const int picked = Browse({kPageDown, kPageDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown,
                             kDown, kDown, kDown, kEnterKey});
  EXPECT_FALSE(ranOut);
  EXPECT_EQ(picked, 54);
  EXPECT_FALSE(left);
  // The table is gone: the frame stands alone with its inside cleared.
  EXPECT_EQ(ScreenText(TheScreen(), 2, 24, 2, 79), ScreenText(Screen{}, 2, 24, 2, 79));
  EXPECT_EQ(ScreenRow(TheScreen(), 25).substr(0, 6), "╘═");
}

TEST_F(BrowseRecordsTest, EnterGivesTheTableIndexEvenWhenStoredNumbersAreStale) {
  FillNumberedTable(3);
  // The stored number 7 differs from the place in the table, 2. The caller uses the answer as an
  // index, so 2 has to come back.
  ThePrefixTable().records(2).recordNumber = 7;  // as a file written elsewhere may carry
  EXPECT_EQ(Browse({kDown, kEnterKey}), 2);
}

TEST_F(BrowseRecordsTest, EscGivesNothing) {
  FillNumberedTable(3);
  EXPECT_EQ(Browse({kDown, kEscapeKey}), -1);
  EXPECT_FALSE(ranOut);
  EXPECT_TRUE(left);
  EXPECT_EQ(ScreenText(TheScreen(), 2, 24, 2, 79), ScreenText(Screen{}, 2, 24, 2, 79));
}

// Keys that would beep are not offered: the first page lacks Home and PgUp, the last lacks End and
// PgDn. A table of a single page counts as a last page, so its line names Home and PgUp.
TEST_F(BrowseRecordsTest, StatusLineOnFirstMiddleAndLastPages) {
  const struct {
    int recordCount;
    std::vector<std::string> keys;
    std::string status;
  } cases[] = {
      {45, {}, kKeysText + "< End > < PgDn > "},
      {45, {kPageDown}, kKeysText + "< Home > < PgUp > < End > < PgDn > "},
      {45, {kEnd}, kKeysText + "< Home > < PgUp > "},
      {40, {kEnd, kUp}, kKeysText + "< End > < PgDn > "},
      {20, {}, kKeysText + "< Home > < PgUp > "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recordCount);
    ScriptedSession fresh;
    FillNumberedTable(c.recordCount);
    fresh.platform.AddKeys(c.keys);
    fresh.RunUntilKeysRunOut([] { BrowseRecords(); });
    EXPECT_EQ(StatusText(fresh.platform.KeyScreens().back()), c.status);
  }
}

TEST_F(BrowseRecordsTest, AnEmptyTableShowsHeadingAndFillersAndEnterBeeps) {
  const int picked = Browse({kEnterKey, kDown, kUp, kEnd, kPageDown, kHome, kPageUp, kEnterKey, kEscapeKey});
  EXPECT_EQ(picked, -1);
  // Nine keys, and Esc is the one that does not beep: without a record there is nothing to move to
  // and nothing for Enter to take.
  EXPECT_EQ(session.platform.BeepCount(), 8);
  EXPECT_TRUE(left);
  const Screen& shown = session.platform.KeyScreens().at(0);
  EXPECT_EQ(ScreenText(shown, 2, 4), R"(│  Pfx            Country               Continent    Zone  Latitude  Longitude │
╞══════╤═══════════════════════════════╤════════════╤═════╤═════════╤══════════╡
│░░░░░░│░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░│░░░░░░░░░░░░│░░░░░│░░░░░░░░░│░░░░░░░░░░│)");
  // Row 4 was compared as a filler row above, so equality with it proves the rest of the page is
  // filler too.
  for (int row = kFirstListRow + 1; row <= kLastListRow; ++row) EXPECT_EQ(ScreenRow(shown, row), ScreenRow(shown, 4));
  EXPECT_TRUE(HighlightedRows(shown).empty());
  EXPECT_EQ(StatusText(shown), kKeysText + "< Home > < PgUp > ");
}

}  // namespace
