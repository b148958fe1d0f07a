#include "sun/sunrise_table_lines.h"

#include "geo/lat_lon_text.h"
#include "numtext/number_text.h"

std::string SunriseTableTitle(const std::string& monthName, float latitude, float longitude) {
  return monthName + " Sunrise Table for " + LatLonLine(latitude, longitude);
}

std::string SunriseTableHeader() { return " Date   Sunrise(UTC)  Sunset(UTC)"; }

std::string SunriseDayLine(const std::string& monthName, int day, SunTimesOutcome outcome, float sunrise,
                           float sunset) {
  std::string line = monthName + PatternNumber("###", day) + "    ";
  switch (outcome) {
    case SunTimesOutcome::NeverRises:
      return line + "24 Hr. Darkness";
    case SunTimesOutcome::NeverSets:
      return line + "24 Hr. Daylight";
    case SunTimesOutcome::Normal:
      break;
  }
  return line + FormatClock(sunrise) + "      " + FormatClock(sunset);
}

std::vector<SunriseTableDay> ComputeSunriseTable(const std::string& monthName, int daysBeforeMonth,
                                                 int daysInMonth, float latitude, float longitude) {
  std::vector<SunriseTableDay> days;
  for (int d = 1; d <= daysInMonth; ++d) {
    SunriseTableDay entry;
    entry.day = d;
    entry.dayOfYear = daysBeforeMonth + d;
    const ShownSunTimes times = SunTimesShown(latitude, longitude, SunPosition(float(entry.dayOfYear)));
    entry.outcome = times.outcome;
    entry.sunrise = times.sunrise;
    entry.sunset = times.sunset;
    entry.line = SunriseDayLine(monthName, d, entry.outcome, entry.sunrise, entry.sunset);
    days.push_back(entry);
  }
  return days;
}
