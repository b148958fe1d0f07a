#include "sun/summer_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kTableFirstYear = 1990;
constexpr int kTableLastYear = 2009;

// Days of the month of the start and end of summer time; the months are fixed per rule.
struct SummerTimeDays {
  int startDay;
  int endDay;
};

// 1990 ... 2009, in year order: {"U" pair, "E" pair}.
constexpr std::array<std::array<SummerTimeDays, 2>, 20> kSummerTimeDays = {{
    {{{1, 28}, {25, 30}}},  // 1990
    {{{7, 27}, {31, 29}}},  // 1991
    {{{5, 25}, {29, 27}}},  // 1992
    {{{4, 31}, {28, 26}}},  // 1993
    {{{3, 30}, {27, 25}}},  // 1994
    {{{2, 29}, {26, 24}}},  // 1995
    {{{7, 27}, {31, 29}}},  // 1996
    {{{6, 26}, {30, 28}}},  // 1997
    {{{5, 25}, {29, 27}}},  // 1998
    {{{4, 31}, {28, 26}}},  // 1999
    {{{2, 29}, {26, 24}}},  // 2000
    {{{1, 28}, {25, 30}}},  // 2001
    {{{7, 27}, {31, 29}}},  // 2002
    {{{6, 26}, {30, 28}}},  // 2003
    {{{4, 31}, {28, 26}}},  // 2004
    {{{3, 30}, {27, 25}}},  // 2005
    {{{2, 29}, {26, 24}}},  // 2006
    {{{1, 28}, {25, 30}}},  // 2007
    {{{6, 26}, {30, 28}}},  // 2008
    {{{5, 25}, {29, 27}}},  // 2009
}};

// Months of the table's rules: "U" April to October, "E" March to September.
constexpr int kTableStartMonth[2] = {4, 3};
constexpr int kTableEndMonth[2] = {10, 9};

// Day of the month of the n-th (or, with n = 0, the last) Sunday of a month.
int SundayOf(int year, unsigned month, unsigned n) {
  using namespace std::chrono;
  const std::chrono::year y{year};
  const std::chrono::month m{month};
  const sys_days day = n == 0 ? sys_days{y / m / Sunday[last]} : sys_days{y / m / Sunday[n]};
  return static_cast<int>(static_cast<unsigned>(year_month_day{day}.day()));
}

}  // namespace

std::optional<SummerTimePeriod> SummerTimeTable(int year, const std::string& rule) {
  int r = 0;
  if (rule == "U") {
    r = 0;
  } else if (rule == "E") {
    r = 1;
  } else {
    return std::nullopt;
  }
  if (year >= kTableFirstYear && year <= kTableLastYear) {
    const SummerTimeDays days = kSummerTimeDays[year - kTableFirstYear][r];
    return SummerTimePeriod{kTableStartMonth[r], days.startDay, kTableEndMonth[r], days.endDay};
  }
  const int y = std::clamp(year, -32767, 32767);
  if (r == 0) return SummerTimePeriod{3, SundayOf(y, 3, 2), 11, SundayOf(y, 11, 1)};
  return SummerTimePeriod{3, SundayOf(y, 3, 0), 10, SundayOf(y, 10, 0)};
}

UtcHour UtcHourOf(int hour) {
  hour = ((hour % 24) + 24) % 24;
  char text[16];
  std::snprintf(text, sizeof text, "%02d", hour);
  return {static_cast<float>(hour), text};
}
