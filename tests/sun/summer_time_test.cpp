#include "sun/summer_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

TEST(SummerTimeTable, PublishedAndPresentDayPeriods) {
  struct Case {
    int year;
    const char* rule;
    SummerTimePeriod period;
  };
  const Case cases[] = {
      {1990, "U", {4, 1, 10, 28}}, {1990, "E", {3, 25, 9, 30}},  {2009, "U", {4, 5, 10, 25}},
      {2009, "E", {3, 29, 9, 27}}, {2010, "U", {3, 14, 11, 7}},  {2010, "E", {3, 28, 10, 31}},
      {2026, "U", {3, 8, 11, 1}},  {2026, "E", {3, 29, 10, 25}}, {1989, "U", {3, 12, 11, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.rule);
    const std::optional<SummerTimePeriod> p = SummerTimeTable(c.year, c.rule);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->startMonth, c.period.startMonth);
    EXPECT_EQ(p->startDay, c.period.startDay);
    EXPECT_EQ(p->endMonth, c.period.endMonth);
    EXPECT_EQ(p->endDay, c.period.endDay);
  }
}

TEST(SummerTimeTable, EveryTableDayIsTheRightSunday) {
  using namespace std::chrono;
  for (int y = 1990; y <= 2009; ++y) {
    for (const char* rule : {"U", "E"}) {
      const SummerTimePeriod p = SummerTimeTable(y, rule).value();
      const year_month_day start{year{y}, month(p.startMonth), day(p.startDay)};
      const year_month_day end{year{y}, month(p.endMonth), day(p.endDay)};
      ASSERT_TRUE(start.ok() && end.ok()) << y << rule;
      EXPECT_EQ(weekday{sys_days{start}}, Sunday) << y << rule;
      EXPECT_EQ(weekday{sys_days{end}}, Sunday) << y << rule;
      // "U" starts on the first Sunday of its month; every other day is the month's last.
      if (rule[0] == 'U') {
        EXPECT_LE(p.startDay, 7) << y;
      } else {
        EXPECT_GT(p.startDay + 7, 31) << y;
      }
      EXPECT_GT(p.endDay + 7, p.endMonth == 9 ? 30 : 31) << y << rule;
    }
  }
}

TEST(SummerTimeTable, OtherRulesAndExtremeYears) {
  for (const char* rule : {"N", "", "u", "UE", " U"}) EXPECT_FALSE(SummerTimeTable(1995, rule));
  EXPECT_TRUE(SummerTimeTable(std::numeric_limits<int>::max(), "U").has_value());
  EXPECT_TRUE(SummerTimeTable(std::numeric_limits<int>::min(), "E").has_value());
  EXPECT_TRUE(SummerTimeTable(0, "E").has_value());
}

TEST(UtcHourOf, TwoDigitTextRoundTheClock) {
  const struct {
    int hour;
    float shown;
    const char* text;
  } cases[] = {{0, 0, "00"}, {9, 9, "09"}, {23, 23, "23"}, {24, 0, "00"}, {47, 23, "23"}, {-1, 23, "23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    const UtcHour u = UtcHourOf(c.hour);
    EXPECT_EQ(u.hour, c.shown);
    EXPECT_EQ(u.text, c.text);
  }
}

}  // namespace
