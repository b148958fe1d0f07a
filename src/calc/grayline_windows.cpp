/*
 * Turns a calendar date and a day count into the day-of-year list the window calculation takes,
 * and turns hour offsets back into dates and times. Both directions count from 00:00 UTC of the
 * first day.
 */
#include "calc/grayline_windows.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

std::chrono::sys_days DayOf(const CalendarDate& date) {
  return std::chrono::sys_days(std::chrono::year_month_day{
      std::chrono::year{date.year}, std::chrono::month(unsigned(date.month)), std::chrono::day(unsigned(date.day))});
}

}  // namespace

std::vector<GrayLineWindow> GrayLineWindowsFrom(const GeoPoint& a, const GeoPoint& b, const CalendarDate& first,
                                                int days) {
  std::vector<int> daysOfYear;
  const std::chrono::sys_days start = DayOf(first);
  for (int i = 0; i < days; ++i) {
    const std::chrono::sys_days day = start + std::chrono::days(i);
    const std::chrono::year_month_day date{day};
    // Looked up anew for each day, so a span over New Year goes from 365 or 366 back to 1.
    const std::chrono::sys_days newYear{date.year() / std::chrono::January / 1};
    daysOfYear.push_back(static_cast<int>((day - newYear).count()) + 1);
  }
  return ComputeGrayLinePathWindows(a, b, daysOfYear);
}

int WholeMinutes(double hours) { return static_cast<int>(std::nearbyint(hours * 60)); }

std::string MomentText(const CalendarDate& first, double hours, bool iso) {
  // Rounding comes before the split into day and time, so 23.995 hours is 1440 minutes, 00:00 of
  // the next day, not 24:00. Hours are expected from 0 up: a negative count leaves a negative
  // remainder.
  const long minutes = static_cast<long>(std::nearbyint(hours * 60));
  const std::chrono::year_month_day date{DayOf(first) + std::chrono::days(minutes / 1440)};
  const long ofDay = minutes % 1440;
  char text[40];
  std::snprintf(text, sizeof text, iso ? "%04d-%02u-%02uT%02ld:%02ldZ" : "%04d-%02u-%02u %02ld:%02ld", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), ofDay / 60, ofDay % 60);
  return text;
}

const char* TwilightText(TwilightSide side) { return side == TwilightSide::kSunrise ? "sunrise" : "sunset"; }
