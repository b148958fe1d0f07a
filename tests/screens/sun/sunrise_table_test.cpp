/*
 * Drives RunSunriseTable with a scripted list of keys, then checks the screens, beeps, printed
 * items and month that result. The keys pass first through the place chooser, then the table, and
 * after A through a month prompt back to the chooser, so a script has to follow that path. The
 * platform records the screen at each key read, and the tests pick the moment to check by its
 * index. Place, month and printer settings travel through the shared State(), which must be filled
 * before the run.
 */
#include "screens/sun/sunrise_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialog_fixture.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"

namespace {

constexpr int kStatusRow = 24;

// The table of a month at a home location, shown by picking " Home Location " in the chooser.
class SunriseTableTest : public ::testing::Test {
 protected:
  // Start-up in `year` on June 15, with the table's month set to `month`.
  void StartIn(int year, int month, float latitude, float longitude) {
    // This call also takes currentMonth from its date, so the wanted month is assigned afterwards;
    // the other way round, June would replace it.
    FillFixedTables(State(), CalendarDate{6, 15, year});
    f.session.platform.SetToday(CalendarDate{6, 15, year});
    State().currentMonth = month;
    State().homeLatitude = latitude;
    State().homeLongitude = longitude;
  }
  void Keys(const std::vector<std::string>& keys) { f.session.platform.AddKeys(keys); }
  // Runs the table until it returns or the keys run out; true when it returned.
  bool Run() { return !f.session.RunUntilKeysRunOut(RunSunriseTable); }
  // The screen at the key read after the home location was picked.
  const Screen& Table() const { return f.session.platform.KeyScreens().at(1); }
  // The text of a day line on the screen: 32 columns from the given row and column.
  static std::string At(const Screen& screen, int row, int column) {
    // Both ends are inclusive: column 5 covers 5 to 36 and column 43 covers 43 to 74. Trimming
    // turns an unused row into "", which shows where a column of days ends.
    return Trim(ScreenText(screen, row, row, column, column + 31));
  }

  DialogFixture f;
};

// Days 1 to 16 fill rows 7 to 22 on the left and the rest start again at row 7 on the right, so
// June 30 stands at 7 + 30 - 17 = 20. Sunset reads 00:16 because an evening at 75 W is already
// past midnight UTC.
TEST_F(SunriseTableTest, JuneAt40North75WestInTwoColumns) {
  StartIn(2023, 6, 40, 75);
  State().printerAvailable = true;
  Keys({kEnterKey});
  // False means the table was still waiting for a key. That last read is recorded too, which is
  // why one Enter is enough for Table() to find index 1.
  EXPECT_FALSE(Run());
  const Screen& table = Table();
  EXPECT_EQ(ScreenText(table, 3, 7, 2, 79),
            R"(                  Jun Sunrise Table for 40.00 N., 75.00 W.                    
                                                                              
    Date   Sunrise(UTC)  Sunset(UTC)      Date   Sunrise(UTC)  Sunset(UTC)    
                                                                              
   Jun  1    09:38:57      00:16:10      Jun 17    09:36:03      00:25:09     )");
  EXPECT_EQ(At(table, 22, 5), "Jun 16    09:36:01      00:24:45");
  EXPECT_EQ(At(table, 20, 43), "Jun 30    09:39:10      00:27:39");
  EXPECT_EQ(At(table, 21, 43), "");
  EXPECT_EQ(At(table, 23, 5), "");
  EXPECT_TRUE(f.Shows(RowText(table, kStatusRow), " (A)nother     (P)rint     < ESC > to Exit "));
}

TEST_F(SunriseTableTest, PolarDaysFromTheDayTheRuleGives) {
  // At 70 N the sun stops setting from May 22 and stops rising from November 23.
  const struct {
    int month;
    std::vector<std::pair<int, std::string>> days;  // day, its line
  } cases[] = {
      {5,
       {{1, "May  1    07:47:09      02:07:04"},
        {21, "May 21    05:05:38      04:47:11"},
        {22, "May 22    24 Hr. Daylight"},
        {31, "May 31    24 Hr. Daylight"}}},
      {11,
       {{1, "Nov  1    13:39:46      19:47:25"},
        {22, "Nov 22    16:15:19      17:16:21"},
        {23, "Nov 23    24 Hr. Darkness"},
        {30, "Nov 30    24 Hr. Darkness"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.month);
    // A session per case starts with an empty screen record; with a shared one, index 1 would stay
    // the first case's table.
    DialogFixture fresh;
    FillFixedTables(State(), CalendarDate{6, 15, 2023});
    State().currentMonth = c.month;
    State().homeLatitude = 70;
    State().homeLongitude = 75;
    fresh.session.platform.AddKey(kEnterKey);
    fresh.session.RunUntilKeysRunOut(RunSunriseTable);
    const Screen& table = fresh.session.platform.KeyScreens().at(1);
    for (const auto& [day, line] : c.days) {
      const bool left = day < 17;
      // Day 21 goes to the right column at row 7 + 21 - 17 = 11, day 1 to the left at row 7.
      EXPECT_EQ(At(table, 7 + (left ? day - 1 : day - 17), left ? 5 : 43), line);
    }
  }
}

// At 90 degrees the sun crosses the horizon only around the equinoxes, so June and December need
// the same text on their first and last lines. The southern case turns June to darkness, which
// shows that the sign of the latitude counts.
TEST_F(SunriseTableTest, APoleHasDaylightOrDarknessAllMonth) {
  const struct {
    float latitude;
    int month;
    const char* first;
    const char* last;
  } cases[] = {
      {90, 6, "Jun  1    24 Hr. Daylight", "Jun 30    24 Hr. Daylight"},
      {90, 12, "Dec  1    24 Hr. Darkness", "Dec 31    24 Hr. Darkness"},
      {-90, 6, "Jun  1    24 Hr. Darkness", "Jun 30    24 Hr. Darkness"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    DialogFixture fresh;
    FillFixedTables(State(), CalendarDate{6, 15, 2023});
    State().currentMonth = c.month;
    State().homeLatitude = c.latitude;
    State().homeLongitude = 0;
    fresh.session.platform.AddKey(kEnterKey);
    fresh.session.RunUntilKeysRunOut(RunSunriseTable);
    const Screen& table = fresh.session.platform.KeyScreens().at(1);
    EXPECT_EQ(At(table, 7, 5), c.first);
    // June 30 is at row 20; December 31 is one lower, at 7 + 31 - 17 = 21.
    EXPECT_EQ(At(table, c.month == 6 ? 20 : 21, 43), c.last);
  }
}

TEST_F(SunriseTableTest, FebruaryHas29DaysInALeapYearAnd28Otherwise) {
  for (const int year : {2024, 2023}) {
    SCOPED_TRACE(year);
    DialogFixture fresh;
    // The year is the one input that differs between the two passes, so it alone decides the
    // length of February.
    FillFixedTables(State(), CalendarDate{6, 15, year});
    State().currentMonth = 2;
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    fresh.session.platform.AddKey(kEnterKey);
    fresh.session.RunUntilKeysRunOut(RunSunriseTable);
    const Screen& table = fresh.session.platform.KeyScreens().at(1);
    const int lastDay = year == 2024 ? 29 : 28;
    const int lastRow = 7 + lastDay - 17;
    // Only the label is compared, since the times do not matter here. The last day is at row 19 in
    // 2024 and row 18 in 2023, and the blank row below it proves that no extra day follows.
    EXPECT_TRUE(At(table, lastRow, 43).starts_with("Feb " + std::to_string(lastDay) + "    ")) << lastRow;
    EXPECT_EQ(At(table, lastRow + 1, 43), "");
  }
}

TEST_F(SunriseTableTest, AnotherAsksForAMonthAndThenAPlace) {
  StartIn(2023, 6, 40, 75);
  Keys({kEnterKey, "X", "A"});
  // 13, B and 0 are each refused with a beep and the prompt stays open until 2 is accepted.
  // Entries queue behind the keys above, so these calls must stand in the order in which the
  // program reads them.
  f.TypeEntries({"13", "B", "0", "2"});
  Keys({kEnterKey});
  EXPECT_FALSE(Run());
  EXPECT_EQ(f.session.platform.BeepCount(), 4);  // X, 13, B, 0
  const int prompt = f.KeyShowing(10, "Month (1-12):");
  // Stops here when the prompt was not found, because a negative index would become a huge one in
  // the casts below.
  ASSERT_GE(prompt, 0);
  EXPECT_EQ(ScreenText(f.session.platform.KeyScreens().at(static_cast<std::size_t>(prompt)), 3, 7, 2, 79),
            ScreenText(Screen{}, 3, 7, 2, 79))
      << "the month is asked on a cleared work area";
  // The search starts at the prompt, since the first chooser shows the same text and would match
  // otherwise.
  EXPECT_GE(f.KeyShowing(9, "Home Location", static_cast<std::size_t>(prompt)), 0) << "the place is asked again";
  EXPECT_TRUE(f.Shows(f.LastRow(3), "Feb Sunrise Table for 40.00 N., 75.00 W."));
  EXPECT_EQ(State().currentMonth, 2);
}

// Leaving from the table or the month prompt puts currentMonth back to the month of the platform's
// date. Leaving from the chooser keeps what it holds: 3 from the start, or the 9 just typed.
TEST_F(SunriseTableTest, EscSetsTheMonthBackExceptInThePlaceMenu) {
  const struct {
    const char* where;
    std::vector<std::string> keys;
    int month;  // currentMonth afterwards; today is in June, the table started in March
  } cases[] = {
      {"place menu", {kEscapeKey}, 3},
      {"table", {kEnterKey, kEscapeKey}, 6},
      {"month prompt", {kEnterKey, "A", kEscapeKey}, 6},
      {"place menu after another month", {kEnterKey, "A", "9", kEnterKey, kEscapeKey}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    DialogFixture fresh;
    FillFixedTables(State(), CalendarDate{3, 1, 2023});
    // Today's month must differ from the March filled in above, or a reset month could not be told
    // from an untouched one.
    fresh.session.platform.SetToday(CalendarDate{6, 15, 2023});
    fresh.session.platform.AddKeys(c.keys);
    // Called without the Run() wrapper, so false has the opposite meaning here: the table returned
    // before the keys ran out.
    EXPECT_FALSE(fresh.session.RunUntilKeysRunOut(RunSunriseTable));
    EXPECT_EQ(State().currentMonth, c.month);
  }
}

// Each line is indented by 39 less half its length, rounded down: the title of 40 characters gets
// 19 spaces, the heading of 33 and a time line of 32 get 23, and a daylight line of 25 gets 27.
TEST_F(SunriseTableTest, PrintsTheTableCentredOnColumn40) {
  StartIn(2023, 5, 70, 75);
  State().printerAvailable = true;
  State().pageBreak = "\f";
  Keys({kEnterKey, "P", "P"});
  EXPECT_FALSE(Run());
  const std::vector<PrintedItem>& printed = f.session.platform.Printed();
  // One copy is 5 blank lines, 4 for title and heading with their blanks, 31 days, then the page
  // break and an empty item: 42, and two presses of P make 84. The indexes below rely on this
  // count.
  ASSERT_EQ(printed.size(), 2 * (5 + 4 + 31 + 2u));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(printed[static_cast<std::size_t>(i)].text, "");
  EXPECT_EQ(printed[5].text, std::string(19, ' ') + "May Sunrise Table for 70.00 N., 75.00 W.");
  EXPECT_EQ(printed[6].text, "");
  EXPECT_EQ(printed[7].text, std::string(23, ' ') + " Date   Sunrise(UTC)  Sunset(UTC)");
  EXPECT_EQ(printed[8].text, "");
  EXPECT_EQ(printed[9].text, std::string(23, ' ') + "May  1    07:47:09      02:07:04");
  EXPECT_EQ(printed[39].text, std::string(27, ' ') + "May 31    24 Hr. Daylight");
  EXPECT_TRUE(printed[40].pageBreak);
  EXPECT_EQ(printed[40].text, "\f");
  EXPECT_FALSE(printed[41].pageBreak);
  EXPECT_EQ(printed[41].text, "") << "the page break is a line of its own";
  // After printing the status line loses (P)rint, but P still prints.
  EXPECT_TRUE(f.Shows(f.LastRow(kStatusRow), " (A)nother  < ESC > to Exit "));
  EXPECT_EQ(f.session.platform.BeepCount(), 0);
}

TEST_F(SunriseTableTest, WithoutAPrinterPBeeps) {
  StartIn(2023, 6, 40, 75);
  State().printerAvailable = false;
  Keys({kEnterKey, "P"});
  EXPECT_FALSE(Run());
  EXPECT_TRUE(f.session.platform.Printed().empty());
  EXPECT_EQ(f.session.platform.BeepCount(), 1);
  // This screen was recorded before P was read. Its gap before < ESC > is wider than in the status
  // line left after printing, so the two texts are not interchangeable.
  EXPECT_TRUE(f.Shows(RowText(Table(), kStatusRow), " (A)nother      < ESC > to Exit "));
}

TEST_F(SunriseTableTest, APrinterThatFailsIsToldAndTheTableStaysUsable) {
  StartIn(2023, 6, 40, 75);
  State().printerAvailable = true;
  f.session.platform.SetPrinterFailure("Printer.txt: No space left on device");
  Keys({kEnterKey, "P", "A"});
  EXPECT_FALSE(Run());
  // Index 0 is the chooser, 1 the table, and 2 the screen when A is read, just after P met the
  // failure.
  const Screen& afterPrint = f.session.platform.KeyScreens().at(2);
  EXPECT_TRUE(f.Shows(RowText(afterPrint, kStatusRow), " Printer: Printer.txt: No space left on device "));
  EXPECT_EQ(At(afterPrint, 7, 5), "Jun  1    09:38:57      00:16:10");
  EXPECT_TRUE(f.Shows(f.LastRow(10), "Month (1-12):")) << "A still asks for another month";
}

}  // namespace
