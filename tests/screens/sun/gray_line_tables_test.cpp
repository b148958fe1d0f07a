#include "screens/sun/gray_line_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geo/angles.h"
#include "sun/sun_times.h"
#include "support/dialog_fixture.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace {

constexpr float kDay = 172;  // June 21, 2023
constexpr int kStatusRow = 24;
const std::string kBlank8(8, ' ');
const std::string kPageDown = ExtendedKeyText(kScanPageDown);
const std::string kDown = ExtendedKeyText(kScanDown);
const std::string kUp = ExtendedKeyText(kScanUp);

struct Times {
  float rise = 0;
  float set = 0;
};

// Sunrise and sunset (UTC hours) at a point given in degrees, west positive.
Times TimesAt(float latitude, float longitude) {
  const SunPositionValues sun = SunPosition(kDay);
  Times times;
  float length = 0;
  SunTimes(DegToRad(latitude), DegToRad(longitude), sun.declination, sun.equationOfTime, times.rise, times.set, length);
  return times;
}

// An entry row as "sunrise|sunset|prefix", read from the columns the times and the prefix
// start in (8, 18, 28), after the bar in column 1; "" for a blank row.
std::string Listed(const Screen& screen, int row) {
  const std::string text = RowText(screen, row);
  if (Trim(text.substr(1, 78)).empty()) return "";
  EXPECT_EQ(text[0], '\xB3') << row;
  return text.substr(7, 8) + "|" + text.substr(17, 8) + "|" + Trim(text.substr(27, 4));
}

std::string WorkAreaRows(const Screen& screen, int first, int last) { return ScreenText(screen, first, last, 2, 79); }

// A run of the gray-line function for June 21, 2023 at a home location of 40 N, 75 W, with a
// printer.
struct GrayLineRun {
  GrayLineRun() {
    FillFixedTables(State(), CalendarDate{6, 21, 2023});
    f.session.platform.SetToday(CalendarDate{6, 21, 2023});
    SetHome(40, 75);
    State().printerAvailable = true;
    State().pageBreak = "\f";
    DrawOuterFrame();
  }
  ~GrayLineRun() { ThePrefixTable() = PrefixTable{}; }

  static void SetHome(float latitude, float longitude) {
    State().homeLatitude = latitude;
    State().homeLongitude = longitude;
  }
  // Accepts the date, picks the home location and opens list 1 (sunrise) or 2 (sunset).
  void OpenList(int item) {
    f.session.platform.AddKeys({kEnterKey, kEnterKey});
    if (item == 2) f.session.platform.AddKey(kDown);
    f.session.platform.AddKey(kEnterKey);
    firstPage = item == 2 ? 4 : 3;
  }
  void Keys(const std::vector<std::string>& keys) { f.session.platform.AddKeys(keys); }
  // Runs until the function returns or the keys run out; true when it returned.
  bool Run() { return !f.session.RunUntilKeysRunOut(RunGrayLine); }
  const std::vector<Screen>& Screens() const { return f.session.platform.KeyScreens(); }
  // The first page of the list opened with OpenList.
  const Screen& FirstPage() const { return Screens().at(firstPage); }
  // The screen at the key read after the first page's.
  const Screen& NextScreen(std::size_t n = 1) const { return Screens().at(firstPage + n); }

  DialogFixture f;
  std::size_t firstPage = 3;
};

// records R1 ... Rcount at 40 N, each `step` degrees further west of the home location.
void FillWestOfHome(int count, float step) {
  std::vector<PrefixRecord> records;
  for (int i = 1; i <= count; ++i)
    records.push_back(RecordOf("R" + std::to_string(i), "Country", 5, "N. America", 40, 75 + step * float(i)));
  FillTable(records);
}

// Records near the home location's sunrise: the home point itself, a sunrise 20, exactly 30
// and 31 minutes later, a polar point without sunrise and an equator point whose sunset comes
// 20 minutes after the home sunrise.
class GrayLineSelectionTest : public ::testing::Test {
 protected:
  GrayLineSelectionTest() {
    const float rise0 = TimesAt(40, 75).rise;
    FillTable({RecordOf("HOME", "Home point", 5, "N. America", 40, 75),
               RecordOf("P20", "Twenty minutes", 5, "N. America", 40, 80),
               RecordOf("P30", "Thirty minutes", 5, "N. America", 40, ExactlyHalfAnHourLater(rise0)),
               RecordOf("P31", "Thirty-one minutes", 5, "N. America", 40, 82.75f),
               RecordOf("POLE", "Polar night", 13, "Antarctica", -80, 75),
               RecordOf("X20", "Equator sunset", 19, "Asia", 0, equatorLongitude)});
  }

  // The longitude at 40 N whose sunrise is the upper end of the half-hour window, as a 32-bit
  // value, so that it lies exactly on the open end.
  static float ExactlyHalfAnHourLater(float rise0) {
    const float upper = rise0 + 0.5f;
    float longitude = 82.5f;
    for (int step = 0; step < 100000 && TimesAt(40, longitude).rise != upper; ++step)
      longitude = std::nextafter(longitude, TimesAt(40, longitude).rise < upper ? 90.0f : 70.0f);
    EXPECT_EQ(TimesAt(40, longitude).rise, upper);
    return longitude;
  }

  // An equator longitude whose sunset lies within two seconds of the given time.
  static float EquatorSunsetAt(float time) {
    for (float longitude = -180; longitude <= 180; longitude += .01f)
      if (std::fabs(TimesAt(0, longitude).set - time) < 2.0f / 3600) return longitude;
    ADD_FAILURE() << "no equator sunset at " << time;
    return 0;
  }

  GrayLineRun run;
  const float equatorLongitude = EquatorSunsetAt(TimesAt(40, 75).rise + 20.0f / 60);
};

TEST_F(GrayLineSelectionTest, SunriseListHoldsTheTimesWithinTheOpenHalfHour) {
  run.OpenList(1);
  EXPECT_FALSE(run.Run());
  const Screen& page = run.FirstPage();
  EXPECT_EQ(Listed(page, 8), FormatClock(TimesAt(40, 80).rise) + "|" + kBlank8 + "|P20");
  EXPECT_EQ(Listed(page, 9), kBlank8 + "|" + FormatClock(TimesAt(0, equatorLongitude).set) + "|X20");
  EXPECT_EQ(Listed(page, 10), "");
  EXPECT_EQ(WorkAreaRows(page, 10, 23), WorkAreaRows(Screen{}, 10, 23));
  EXPECT_EQ(ScreenText(page, 3, 8), R"(│               Sunrise Gray Line Table for 40.00 N., 75.00 W.                 │
│                  Local Sunrise on Jun 21 is 09:36:31 UTC                     │
│                                                                              │
│      Sunrise   Sunset    Prefix   Country                    Continent       │
│                                                                              │
│      09:56:31            P20      Twenty minutes              N. America     │)");
  EXPECT_TRUE(run.f.Shows(RowText(page, kStatusRow), " (P)rint  < ESC > to Exit "));
}

TEST_F(GrayLineSelectionTest, PrintsTheWholeListWithTitlesCentredOnColumn43) {
  run.OpenList(1);
  run.Keys({"P"});
  EXPECT_FALSE(run.Run());
  const std::vector<PrintedItem>& printed = run.f.session.platform.Printed();
  ASSERT_EQ(printed.size(), 8u);
  EXPECT_EQ(printed[0].text, std::string(19, ' ') + " Sunrise Gray Line Table for 40.00 N., 75.00 W.");
  EXPECT_EQ(printed[1].text, std::string(23, ' ') + "Local Sunrise on Jun 21 is 09:36:31 UTC");
  EXPECT_EQ(printed[2].text, "");
  EXPECT_EQ(printed[3].text, "      Sunrise   Sunset    Prefix   Country                    Continent       ");
  EXPECT_EQ(printed[4].text, "");
  EXPECT_EQ(printed[5].text, RowText(run.FirstPage(), 8).substr(1, 73));
  EXPECT_EQ(printed[6].text, RowText(run.FirstPage(), 9).substr(1, 73));
  EXPECT_TRUE(printed[7].pageBreak);
  EXPECT_EQ(printed[7].text, "\f");
  EXPECT_EQ(run.f.session.platform.BeepCount(), 0);
}

TEST_F(GrayLineSelectionTest, APrinterThatFailsIsToldAndTheListStaysUsable) {
  run.f.session.platform.SetPrinterFailure("Printer.txt: Permission denied");
  run.OpenList(1);
  run.Keys({"P", kEscapeKey});
  EXPECT_FALSE(run.Run());
  const Screen& afterPrint = run.NextScreen();
  EXPECT_TRUE(run.f.Shows(RowText(afterPrint, kStatusRow), " Printer: Printer.txt: Permission denied "));
  EXPECT_EQ(Listed(afterPrint, 8), Listed(run.FirstPage(), 8));
  EXPECT_TRUE(run.f.Shows(run.f.LastRow(8), " GRAY LINE ")) << "Esc still leads back to the menu";
}

TEST(GrayLineTable, TitlesOfBothListsAndOfAPlaceWithoutSunset) {
  const struct {
    float latitude, longitude;
    int item;
    std::string title, dateLine;
  } cases[] = {
      {40, 75, 1, " Sunrise Gray Line Table for 40.00 N., 75.00 W.", "Local Sunrise on Jun 21 is 09:36:31 UTC"},
      {40, 75, 2, " Sunset Gray Line Table for 40.00 N., 75.00 W.", "Local Sunset on Jun 21 is 00:26:27 UTC"},
      {75, 75, 1, " Sunrise Gray Line Table for 75.00 N., 75.00 W.", "Local Sunrise on Jun 21 is NONE UTC"},
      {75, 75, 2, " Sunset Gray Line Table for 75.00 N., 75.00 W.", "Local Sunset on Jun 21 is NONE UTC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dateLine);
    GrayLineRun run;
    FillTable({RecordOf("K", "Near", 5, "N. America", c.latitude, c.longitude + 1)});
    run.SetHome(c.latitude, c.longitude);
    run.OpenList(c.item);
    EXPECT_FALSE(run.Run());
    const Screen& page = run.FirstPage();
    EXPECT_EQ(Trim(WorkAreaRows(page, 3, 3)), Trim(c.title));
    EXPECT_EQ(RowText(page, 3).find(c.title),
              static_cast<std::size_t>(CenteredColumn(static_cast<int>(c.title.size())) - 1));
    EXPECT_EQ(Trim(WorkAreaRows(page, 4, 4)), c.dateLine);
    // A record a degree west is listed, except where the home place has no sunrise or sunset.
    EXPECT_EQ(Listed(page, 8).ends_with("|K"), c.latitude == 40);
  }
}

TEST(GrayLineTable, PagesOf15WithPgDn) {
  for (const int count : {15, 16}) {
    SCOPED_TRACE(count);
    GrayLineRun run;
    FillWestOfHome(count, .1f);
    run.OpenList(1);
    run.Keys({kPageDown});
    EXPECT_FALSE(run.Run());
    const Screen& first = run.FirstPage();
    EXPECT_TRUE(Listed(first, 8).ends_with("|R1"));
    EXPECT_TRUE(Listed(first, 22).ends_with("|R15"));
    EXPECT_TRUE(run.f.Shows(RowText(first, kStatusRow), " < PgDn > Next Page     (P)rint     < ESC > Exit "));
    const Screen& second = run.NextScreen();
    if (count == 16)
      EXPECT_TRUE(Listed(second, 8).ends_with("|R16"));
    else
      EXPECT_EQ(Listed(second, 8), "");
    EXPECT_EQ(WorkAreaRows(second, 9, 23), WorkAreaRows(Screen{}, 9, 23));
    EXPECT_EQ(WorkAreaRows(second, 3, 6), WorkAreaRows(first, 3, 6)) << "titles and heading stay";
    EXPECT_TRUE(run.f.Shows(RowText(second, kStatusRow), " (P)rint  < ESC > to Exit "));
  }
}

TEST(GrayLineTable, WithoutAPrinterThereIsNoPrintKey) {
  GrayLineRun run;
  State().printerAvailable = false;
  FillWestOfHome(16, .1f);
  run.OpenList(1);
  // Full page: P and X beep, Up is passed over; at the end P and Up beep.
  run.Keys({"P", "X", kUp, kPageDown, "P", kUp});
  EXPECT_FALSE(run.Run());
  EXPECT_TRUE(run.f.Shows(RowText(run.FirstPage(), kStatusRow), " < PgDn > Next Page      < ESC > Exit "));
  EXPECT_TRUE(run.f.Shows(run.f.LastRow(kStatusRow), "  < ESC > to Exit  "));
  EXPECT_FALSE(run.f.Shows(run.f.LastRow(kStatusRow), "(P)rint"));
  EXPECT_EQ(run.f.session.platform.BeepCount(), 4);
  EXPECT_TRUE(run.f.session.platform.Printed().empty());
}

TEST(GrayLineTable, AtMost70EntriesAndTheLastPageSaysHowManyWereLeftOut) {
  GrayLineRun run;
  FillWestOfHome(75, .05f);  // all 75 within a quarter of an hour
  run.OpenList(2);
  run.Keys({kPageDown, kPageDown, kPageDown, kPageDown, "P"});
  EXPECT_FALSE(run.Run());
  const Screen& last = run.NextScreen(4);  // entries 61-70
  EXPECT_TRUE(Listed(last, 8).ends_with("|R61"));
  EXPECT_TRUE(Listed(last, 17).ends_with("|R70"));
  EXPECT_EQ(RowText(last, 18).substr(1, 78), "      5 more entries qualify; a list holds 70" + std::string(33, ' '));
  EXPECT_TRUE(run.f.Shows(RowText(last, kStatusRow), " (P)rint  < ESC > to Exit "));
  const std::vector<std::string> printed = run.f.session.platform.PrintedLines();
  ASSERT_EQ(printed.size(), 5 + 70 + 1u);
  EXPECT_EQ(printed.back(), "      5 more entries qualify; a list holds 70");
}

TEST(GrayLineTable, AWindowAcrossMidnightFindsTimesOnBothSides) {
  GrayLineRun run;
  // An equator home whose sunrise comes a few minutes after 0 h UTC; places 5 degrees east and
  // west rise 20 minutes earlier (before midnight) and later.
  float centre = NAN;
  for (float longitude = -80; longitude >= -100; longitude -= .25f) {
    const float rise = TimesAt(0, longitude).rise;
    if (rise > 0.1f && rise < 0.25f) centre = longitude;
  }
  ASSERT_FALSE(std::isnan(centre));
  run.SetHome(0, centre);
  FillTable({RecordOf("E5", "East", 22, "Asia", 0, centre - 5), RecordOf("W5", "West", 22, "Asia", 0, centre + 5)});
  run.OpenList(1);
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(Listed(run.FirstPage(), 8), FormatClock(TimesAt(0, centre - 5).rise) + "|" + kBlank8 + "|E5");
  EXPECT_EQ(Listed(run.FirstPage(), 9), FormatClock(TimesAt(0, centre + 5).rise) + "|" + kBlank8 + "|W5");
  EXPECT_TRUE(Listed(run.FirstPage(), 8).starts_with("23:"));
  EXPECT_TRUE(Listed(run.FirstPage(), 9).starts_with("00:"));
}

TEST(GrayLineTable, AnEmptyDatabaseGivesEmptyListsAndSaysSo) {
  GrayLineRun run;
  ThePrefixTable() = PrefixTable{};
  run.OpenList(1);
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(Trim(WorkAreaRows(run.FirstPage(), 8, 8)), "The prefix database holds no records");
  EXPECT_EQ(WorkAreaRows(run.FirstPage(), 9, 23), WorkAreaRows(Screen{}, 9, 23));
  EXPECT_TRUE(run.f.Shows(RowText(run.FirstPage(), kStatusRow), " (P)rint  < ESC > to Exit "));
}

TEST(GrayLineTable, EscAtEveryStepAndTheListsComputedOnce) {
  const struct {
    const char* where;
    std::vector<std::string> keys;
    std::size_t computed;  // screens shown between key reads: the wait message
  } cases[] = {
      {"date", {kEscapeKey}, 0},
      {"place menu", {kEnterKey, kEscapeKey}, 0},
      {"gray line menu", {kEnterKey, kEnterKey, kEscapeKey}, 1},
      {"both lists", {kEnterKey, kEnterKey, kEnterKey, kEscapeKey, kDown, kEnterKey, kEscapeKey, kEscapeKey}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    GrayLineRun run;
    FillTable({RecordOf("K", "Near", 5, "N. America", 40, 76)});
    run.Keys(c.keys);
    EXPECT_TRUE(run.Run());
    EXPECT_EQ(run.f.session.platform.KeysLeft(), 0u);
    const std::vector<Screen>& shown = run.f.session.platform.ShownBetweenKeys();
    ASSERT_EQ(shown.size(), c.computed);
    if (c.computed == 0) continue;
    EXPECT_EQ(ScreenText(shown[0], 10, 10, 20, 60),
              std::string(6, ' ') + " Calculating.... Please Wait " + std::string(6, ' '));
    EXPECT_EQ(AttributeText(shown[0], {{0xCF, 'b'}}, 10, 10, 26, 54), std::string(29, 'b')) << "blinking";
  }
}

}  // namespace
