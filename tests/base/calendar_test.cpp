#include "base/calendar.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Calendar, MonthsFillTheYear) {
  for (const int year : {1900, 2000, 2023, 2024}) {
    const int yearLength = IsLeapYear(year) ? 366 : 365;
    for (int month = 1; month <= 12; ++month) {
      const int next = month == 12 ? yearLength : DaysBeforeMonth(month + 1, year);
      EXPECT_EQ(DaysBeforeMonth(month, year) + DaysInMonth(month, year), next) << year << " " << month;
    }
  }
  EXPECT_EQ(DaysInMonth(4, 2024), 30);
  EXPECT_EQ(DaysInMonth(12, 2023), 31);
  static_assert(DaysBeforeMonth(3, 2000) == 60 && DaysBeforeMonth(3, 1900) == 59);
}

TEST(Calendar, DayOfYearCountsFromJanuaryFirst) {
  const struct {
    int year, month, day, dayOfYear;
  } cases[] = {
      {2023, 1, 1, 1},     {2023, 2, 28, 59},   {2023, 3, 1, 60},    {2024, 3, 1, 61},    {2024, 2, 29, 60},
      {2023, 12, 31, 365}, {2024, 12, 31, 366}, {1900, 12, 31, 365}, {2000, 12, 31, 366}, {2025, 3, 16, 75},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayOfYear(c.year, c.month, c.day), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_THROW(DayOfYear(2024, 13, 1), std::out_of_range);
}

TEST(Calendar, NamesAndMonthsOutOfRange) {
  EXPECT_EQ(MonthName(1), "Jan");
  EXPECT_EQ(MonthName(12), "Dec");
  for (const int month : {0, 13, -1}) {
    EXPECT_THROW(MonthName(month), std::out_of_range) << month;
    EXPECT_THROW(DaysInMonth(month, 2024), std::out_of_range) << month;
    EXPECT_THROW(DaysBeforeMonth(month, 2024), std::out_of_range) << month;
  }
}

}  // namespace
