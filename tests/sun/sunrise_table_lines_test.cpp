#include "sun/sunrise_table_lines.h"

#include <gtest/gtest.h>

#include "geo/angles.h"

namespace {

// Days before each month and its length in a year that is not a leap year.
constexpr int kBeforeMay = 120, kBeforeJune = 151, kBeforeNovember = 304, kBeforeDecember = 334;

TEST(SunriseTableLines, TitleHeaderAndJuneDayLine) {
  EXPECT_EQ(SunriseTableTitle("Jun", DegToRad(40), DegToRad(75)), "Jun Sunrise Table for 40.00 N., 75.00 W.");
  EXPECT_EQ(SunriseTableHeader().size(), 33u);
  const auto days = ComputeSunriseTable("Jun", kBeforeJune, 30, DegToRad(40), DegToRad(75));
  ASSERT_EQ(days.size(), 30u);
  EXPECT_EQ(days[0].dayOfYear, 152);
  EXPECT_EQ(days[0].line, "Jun  1    09:38:57      00:16:10");
  EXPECT_EQ(days[0].line.size(), 32u);
  EXPECT_EQ(days[20].line, "Jun 21    09:36:31      00:26:27");  // day 172
}

TEST(SunriseTableLines, PolarDaysSayDaylightOrDarknessFromTheDayTheyStart) {
  const auto may = ComputeSunriseTable("May", kBeforeMay, 31, DegToRad(70), DegToRad(75));
  EXPECT_EQ(may[20].line, "May 21    05:05:38      04:47:11");
  for (int d = 22; d <= 31; ++d) {
    EXPECT_EQ(may[d - 1].line, "May " + std::to_string(d) + "    24 Hr. Daylight");
    EXPECT_EQ(may[d - 1].outcome, SunTimesOutcome::kNeverSets);
    EXPECT_EQ(may[d - 1].sunrise, 0) << "no time is kept for a day without sunset";
  }
  const auto november = ComputeSunriseTable("Nov", kBeforeNovember, 30, DegToRad(70), DegToRad(75));
  // tan(declination) x tan(70 degrees) first reaches -1 on day 327, November 23.
  EXPECT_EQ(november[21].line, "Nov 22    16:15:19      17:16:21");
  EXPECT_EQ(november[22].line, "Nov 23    24 Hr. Darkness");
  const auto december = ComputeSunriseTable("Dec", kBeforeDecember, 31, DegToRad(75), DegToRad(75));
  EXPECT_EQ(december[0].line, "Dec  1    24 Hr. Darkness");
}

}  // namespace
