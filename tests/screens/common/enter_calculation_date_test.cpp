#include "screens/common/enter_calculation_date.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/dialog_fixture.h"
#include "support/screen_text.h"
#include "ui/field_editor.h"

namespace {

constexpr int kMessageRow = 10;

// A run of the dialog in 2024 (a leap year) with today's date set.
class EnterCalculationDateTest : public ::testing::Test {
 protected:
  void Run(CalendarDate today) {
    f.session.platform.SetToday(today);
    entered = EnterCalculationDate();
    date = entered.value_or(CalculationDate{0, 0, 0});
  }
  // The confirmation text of every screen shown at a key read, in order, leaving out the fields.
  std::vector<std::string> DatesShown() const {
    std::vector<std::string> dates;
    for (const Screen& screen : f.session.platform.KeyScreens()) {
      const std::string text = Trim(ScreenText(screen, kMessageRow, kMessageRow, 20, 60));
      if (text.starts_with("Calculation Date is ")) dates.push_back(text);
    }
    return dates;
  }

  DialogFixture f;
  std::optional<CalculationDate> entered;
  CalculationDate date{0, 0, 0};
};

TEST_F(EnterCalculationDateTest, EnterAcceptsTodaysDate) {
  f.session.platform.AddKeys({"X", kEnterKey});
  Run(CalendarDate{6, 15, 2024});
  EXPECT_TRUE(entered.has_value());
  EXPECT_EQ(date.month, 6);
  EXPECT_EQ(date.day, 15);
  EXPECT_EQ(date.dayOfYear, 152 + 15);
  EXPECT_EQ(f.session.platform.BeepCount(), 1);  // X
  const Screen& shown = f.session.platform.KeyScreens().front();
  EXPECT_EQ(ScreenText(shown, 8, 12, 19, 61), R"(╒═════════════════════════════════════════╕
│                                         │
│       Calculation Date is Jun 15        │
│                                         │
╘═════════════════════════════════════════╛)");
  EXPECT_TRUE(f.Shows(RowText(shown, 24), " < Enter > Accept    (C)hange    < Esc > Exit "));
  EXPECT_EQ(ScreenText(TheScreen(), 2, 23, 2, 79), ScreenText(Screen{}, 2, 23, 2, 79));  // cleared
}

TEST_F(EnterCalculationDateTest, ChangeAsksForMonthAndDayWithinTheirLimits) {
  // Refused: 13, a letter, 0, .5 and a lone minus for the month; 0, 31 (April has 30 days)
  // and a letter for the day.
  f.session.platform.AddKey("C");
  f.TypeEntries({"13", "M", "0", ".5", "-", "4", "0", "31", "7X", "16"});
  f.session.platform.AddKey(kEnterKey);
  Run(CalendarDate{6, 15, 2024});
  EXPECT_TRUE(entered.has_value());
  EXPECT_EQ(f.session.platform.BeepCount(), 8);
  EXPECT_EQ(date.month, 4);
  EXPECT_EQ(date.day, 16);
  EXPECT_EQ(date.dayOfYear, 91 + 16);
  EXPECT_GE(f.KeyShowing(kMessageRow, "Mon (1-12):"), 0);
  EXPECT_GE(f.KeyShowing(kMessageRow, "DAY (1 - 30):"), 0);
  EXPECT_EQ(DatesShown(), (std::vector<std::string>{"Calculation Date is Jun 15", "Calculation Date is Apr 16"}));
}

TEST_F(EnterCalculationDateTest, EscInAFieldKeepsWhatWasNotChanged) {
  // Esc in the month field keeps the date; Esc in the day field keeps the new month and the
  // old day, even one the month does not have.
  f.session.platform.AddKeys({"C", "1", kEscapeKey, "C", "2", kEnterKey, "3", kEscapeKey, kEnterKey});
  Run(CalendarDate{1, 31, 2024});
  EXPECT_TRUE(entered.has_value());
  EXPECT_EQ(DatesShown(), (std::vector<std::string>{"Calculation Date is Jan 31", "Calculation Date is Jan 31",
                                                    "Calculation Date is Feb 31"}));
  EXPECT_GE(f.KeyShowing(kMessageRow, "DAY (1 - 29):"), 0);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.day, 31);
  EXPECT_EQ(date.dayOfYear, 62);
}

TEST_F(EnterCalculationDateTest, EscAtTheDateLeavesTheOutputAlone) {
  f.session.platform.AddKeys({"C", "5", kEnterKey, "1", kEnterKey, kEscapeKey});
  Run(CalendarDate{6, 15, 2024});
  EXPECT_FALSE(entered.has_value());
  EXPECT_EQ(date.month, 0);
  EXPECT_EQ(date.dayOfYear, 0);
  EXPECT_EQ(DatesShown().back(), "Calculation Date is May 1");
  EXPECT_EQ(ScreenText(TheScreen(), 2, 23, 2, 79), ScreenText(Screen{}, 2, 23, 2, 79));
}

// The hour is the clock's UTC hour as it stands: the home longitude and the summer-time rule
// once made a guess of the zone from them, hours out on a machine that keeps UTC.
TEST(CurrentUtcHour, IsTheClocksUtcHourWhateverTheHomeAndRule) {
  const struct {
    float longitude;
    const char* rule;
    int clockHour;
    const char* text;
  } cases[] = {
      {71.06f, "U", 5, "05"},   // Boston in summer: the old guess said 10
      {-6.8f, "E", 5, "05"},    // 6.8 E in summer: the old guess was an hour out
      {122.6f, "U", 21, "21"},  // 14:00 PDT is 21 UTC, not 22
      {0, "N", 0, "00"},       {-13.4f, "E", 23, "23"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DialogFixture f;
    State().homeLongitude = c.longitude;
    State().summerTimeRule = c.rule;
    State().currentYear = 2026;
    f.session.platform.SetUtcClockHour(c.clockHour);
    const UtcHour u = CurrentUtcHour();
    EXPECT_EQ(u.hour, static_cast<float>(c.clockHour));
    EXPECT_EQ(u.text, c.text);
  }
}

}  // namespace
