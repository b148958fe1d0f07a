#pragma once
// The calendar: month names, the length of each month and the days of the year before it, in
// a given year. Months are numbered 1 ... 12; another number throws std::out_of_range.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace calendar_detail {
struct Month {
  const char* name;
  int days;  // in a year that is not a leap year
};
inline constexpr std::array<Month, 12> kMonths = {{{"Jan", 31},
                                                   {"Feb", 28},
                                                   {"Mar", 31},
                                                   {"Apr", 30},
                                                   {"May", 31},
                                                   {"Jun", 30},
                                                   {"Jul", 31},
                                                   {"Aug", 31},
                                                   {"Sep", 30},
                                                   {"Oct", 31},
                                                   {"Nov", 30},
                                                   {"Dec", 31}}};
constexpr const Month& MonthAt(int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month " + std::to_string(month));
  return kMonths[static_cast<std::size_t>(month - 1)];
}
}  // namespace calendar_detail

// Divisible by 4 and not by 100, or divisible by 400.
constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "Jan" ... "Dec".
inline std::string MonthName(int month) { return calendar_detail::MonthAt(month).name; }

// 28 ... 31: February has 29 days in a leap year.
constexpr int DaysInMonth(int month, int year) {
  const int days = calendar_detail::MonthAt(month).days;
  return month == 2 && IsLeapYear(year) ? days + 1 : days;
}

// The days of the year before the first of the month: 0 for January, 59 for March (60 in a
// leap year), 334 for December (335).
constexpr int DaysBeforeMonth(int month, int year) {
  static_cast<void>(calendar_detail::MonthAt(month));  // refuses a month out of range
  int before = 0;
  for (int m = 1; m < month; ++m) before += DaysInMonth(m, year);
  return before;
}

// The day of the year 1 ... 366 of a date: 1 for January 1, 60 for March 1 (61 in a leap year).
constexpr int DayOfYear(int year, int month, int day) { return DaysBeforeMonth(month, year) + day; }
