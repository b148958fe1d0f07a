/*
 * Checks RunGridLocator through scripted keys: each of its five ways to name a place, the answer
 * line, the window's width and what Esc does at each step. A case queues the menu choice, then the
 * typed entries, then the confirming keys, and compares the screen at the last key read. The
 * result of RunUntilKeysRunOut tells whether the locator was still waiting (true) or had returned
 * (false). The global prefix table holds just one record, so W is the one prefix a search can
 * find.
 */
#include "screens/geo/grid_locator.h"

#include <gtest/gtest.h>

#include "support/dialog_fixture.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);
constexpr int kAnswerRow = 10;

// Items count from 1: Pick(1) is Enter alone, Pick(5) is four Downs and Enter. An item of 0 would
// turn into a huge unsigned count.
std::vector<std::string> Pick(int item) {
  std::vector<std::string> keys(static_cast<std::size_t>(item - 1), kDown);
  keys.push_back(kEnterKey);
  return keys;
}

class GridLocatorTest : public ::testing::Test {
 protected:
  GridLocatorTest() { FillTable({RecordOf("W", "United States", 5, "N. America", 40, 75)}); }
  ~GridLocatorTest() override { ThePrefixTable() = PrefixTable{}; }
};

// The answer window's line at the last key read: columns 19 to 59, or to 60 in the wider window
// of 6-character squares.
std::string Answer(const DialogFixture& f) {
  // The width comes from the current State, so call this while the case's sixDigitGrid is still
  // set.
  const int right = State().sixDigitGrid ? 60 : 59;
  return Trim(ScreenText(f.session.platform.KeyScreens().back(), kAnswerRow, kAnswerRow, 19, right));
}

// Worked example for 40 N., 75 W.: 105 degrees east of the 180th meridian is five fields of 20 (F)
// and two squares of 2, with 1 degree left, which is twelve steps of 5 minutes (M). 130 degrees
// above the South Pole is thirteen fields of 10 (N), square 0, step A, hence FN20MA. The answer
// for a square is its middle. FN2 gives the middle of the whole field FN, 45 N., 70 W.
TEST_F(GridLocatorTest, EveryWayGivesItsAnswerLine) {
  const struct {
    bool six;
    int item;
    std::vector<std::string> entries;
    std::vector<std::string> keys;
    std::string answer;
  } cases[] = {
      {false, 4, {"40", "75"}, {}, "40.00 N., 75.00 W. is in Grid FN20"},
      {true, 4, {"40", "75"}, {}, "40.00 N., 75.00 W. is in Grid FN20MA"},
      {false, 5, {"FN20"}, {}, "FN20 is centered at 40.50 N., 75.00 W."},
      {true, 5, {"fn20ma"}, {}, "FN20MA is centered at 40.02 N., 74.96 W."},
      {true, 5, {"fn2"}, {}, "FN2 is centered at 45.00 N., 70.00 W."},
      {true, 1, {}, {}, "33.90 S., 151.20 E. is in Grid QF56OC"},
      {false, 2, {"W"}, {kEnterKey}, "40.00 N., 75.00 W. is in Grid FN20"},
      {true, 3, {}, {kEnterKey}, "40.00 N., 75.00 W. is in Grid FN20MA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    DialogFixture f;
    State().sixDigitGrid = c.six;
    State().homeLatitude = -33.9f;
    // Longitude is positive to the west, so -151.2 is shown as 151.20 E.
    State().homeLongitude = -151.2f;
    f.session.platform.AddKeys(Pick(c.item));
    f.TypeEntries(c.entries);
    f.session.platform.AddKeys(c.keys);
    EXPECT_TRUE(f.session.RunUntilKeysRunOut(RunGridLocator));
    EXPECT_EQ(Answer(f), c.answer);
    EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().back(), 24), " (A)nother  < ESC > to Exit "));
    EXPECT_TRUE(f.Shows(f.RowAtKey(0, 8), " TARGET LOCATION "));
  }
}

// Regression: the longest 6-character answer (41 characters, centred from column 20) wrote over
// the window's right frame in column 60; that window is one column wider.
TEST_F(GridLocatorTest, TheLongestAnswerStaysInsideItsWindow) {
  const struct {
    bool six;
    const char* square;
    const char* window;  // rows 8 to 12, columns 18 to 62
  } cases[] = {
      {true, "AA00AA", R"(╒══════════════════════════════════════════╕ 
│                                          │ 
│ AA00AA is centered at 89.98 S., 179.96 W.│ 
│                                          │ 
╘══════════════════════════════════════════╛ )"},
      {false, "AA00", R"(╒═════════════════════════════════════════╕  
│                                         │  
│ AA00 is centered at 89.50 S., 179.00 W. │  
│                                         │  
╘═════════════════════════════════════════╛  )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.square);
    DialogFixture f;
    State().sixDigitGrid = c.six;
    f.session.platform.AddKeys(Pick(5));
    f.TypeEntries({c.square});
    EXPECT_TRUE(f.session.RunUntilKeysRunOut(RunGridLocator));
    EXPECT_EQ(ScreenText(f.session.platform.KeyScreens().back(), 8, 12, 18, 62), c.window);
  }
}

// Where the menu comes back, the locator waits there for a key the script lacks, so menuAgain is
// also the expected value of ranOut. Z matches no record, so "prefix end" presses Esc at the end
// of the search and not in the field.
TEST_F(GridLocatorTest, EscInAWayEndsOrShowsTheMenuAgain) {
  const struct {
    const char* what;
    int item;
    std::vector<std::string> keys;
    bool menuAgain;
  } cases[] = {
      {"prefix field", 2, {kEscapeKey}, false},
      {"prefix end", 2, {"Z", kEnterKey, kEscapeKey}, false},
      {"record browser", 3, {kEscapeKey}, true},
      {"latitude field", 4, {kEscapeKey}, true},
      {"longitude field", 4, {"1", kEnterKey, kEscapeKey}, true},
      {"grid square field", 5, {kEscapeKey}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DialogFixture f;
    f.session.platform.AddKeys(Pick(c.item));
    f.session.platform.AddKeys(c.keys);
    const bool ranOut = f.session.RunUntilKeysRunOut(RunGridLocator);
    EXPECT_EQ(ranOut, c.menuAgain);
    if (c.menuAgain) {
      EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().back(), 8), " TARGET LOCATION "));
    }
  }
}

TEST_F(GridLocatorTest, AnotherStartsAgainAndEscEnds) {
  DialogFixture f;
  f.session.platform.AddKeys(Pick(5));
  f.TypeEntries({"FN20"});
  // Enter is not a key of the answer screen and beeps; A then opens the menu for a second round.
  f.session.platform.AddKeys({kEnterKey, "A"});
  f.session.platform.AddKeys(Pick(5));
  f.TypeEntries({"JJ00"});
  f.session.platform.AddKeys({kEscapeKey});
  EXPECT_FALSE(f.session.RunUntilKeysRunOut(RunGridLocator));
  EXPECT_EQ(f.session.platform.BeepCount(), 1);  // Enter at the answer
  EXPECT_EQ(Answer(f), "JJ00 is centered at .50 N., 1.00 E.");
  const int menu = f.KeyShowing(8, " TARGET LOCATION ", 2);
  ASSERT_GE(menu, 0);
  // The right frame of the first answer's window lay within these columns, so a blank area shows
  // that the window was cleared away before the menu was drawn again.
  EXPECT_EQ(ScreenText(f.session.platform.KeyScreens().at(static_cast<std::size_t>(menu)), 9, 11, 60, 79),
            ScreenText(Screen{}, 9, 11, 60, 79));
  // Esc in the menu ends the Grid Locator too.
  DialogFixture g;
  g.session.platform.AddKey(kEscapeKey);
  EXPECT_FALSE(g.session.RunUntilKeysRunOut(RunGridLocator));
}

}  // namespace
