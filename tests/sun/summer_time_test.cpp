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

TEST(CurrentUtcHour, PublishedExamples) {
  struct Case {
    const char* name;
    float day;
    int localHour;
    float longitude;
    const char* rule;
    int year;
    float hour;
    const char* text;
  };
  const Case cases[] = {
      {"122.6 W, U, summer", 200, 14, 122.6f, "U", 1995, 22, "22"},
      {"118.2 W, no summer time", 200, 20, 118.2f, "N", 1995, 4, "04"},
      {"13.4 E, E, summer, past midnight", 200, 0, -13.4f, "E", 1995, 23, "23"},
      // 1995 "U": day 92 (April 2) to day 302 (October 29), both ends inclusive.
      {"first summer day", 92, 14, 122.6f, "U", 1995, 22, "22"},
      {"day before", 91, 14, 122.6f, "U", 1995, 23, "23"},
      {"last summer day", 302, 14, 122.6f, "U", 1995, 22, "22"},
      {"day after", 303, 14, 122.6f, "U", 1995, 23, "23"},
      // 2026 "E": March 29 (day 88) to October 25 (day 298).
      {"2026 E start", 88, 9, -13.4f, "E", 2026, 8, "08"},
      {"2026 E before", 87, 9, -13.4f, "E", 2026, 9, "09"},
      // 2000 is a leap year: "E" ends September 24, day 268.
      {"leap year end", 268, 9, -13.4f, "E", 2000, 8, "08"},
      {"leap year after", 269, 9, -13.4f, "E", 2000, 9, "09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UtcHour u = CurrentUtcHour(c.day, c.localHour, c.longitude, c.rule, c.year);
    EXPECT_EQ(u.hour, c.hour);
    EXPECT_EQ(u.text, c.text);
  }
}

TEST(CurrentUtcHour, BadInputStaysOnTheClock) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float day;
    int localHour;
    float longitude;
    float hour;  // -1: any hour 0 ... 23
  };
  const Case cases[] = {
      {200, 14, nan, 13},  // zone 0, summer time
      {200, 14, -inf, 13},
      {nan, 14, 0, 15},  // zone 1, no summer time
      {100, 14, 1e30f, -1},
      {100, 14, -1e30f, -1},
      {100, 47, 0, 23},  // 47 + 1 - 1 = 47: hour 23 of the next day
      {100, -5, 0, 19},
      {100, 14, 400, 16},  // zone floor(26.7) + 1 = 27, 3 hours into the next day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.day << " " << c.localHour << " " << c.longitude);
    const UtcHour u = CurrentUtcHour(c.day, c.localHour, c.longitude, "E", 2026);
    EXPECT_GE(u.hour, 0);
    EXPECT_LE(u.hour, 23);
    EXPECT_EQ(u.text.size(), 2u);
    if (c.hour >= 0) {
      EXPECT_EQ(u.hour, c.hour);
    }
  }
}

}  // namespace
