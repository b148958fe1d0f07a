#include "sun/sunrise_table_lines.h"

#include "geo/lat_lon_text.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"

namespace {

constexpr int kPrintedCentre = 40;
constexpr int kEmptyLinesBeforeTitle = 5;

}  // namespace

std::string SunriseTableTitle(const std::string& monthName, float latitude, float longitude) {
  return monthName + " Sunrise Table for " + LatLonLine(latitude, longitude);
}

std::string SunriseTableHeader() { return " Date   Sunrise(UTC)  Sunset(UTC)"; }

std::string SunriseDayLine(const std::string& monthName, int day, SunTimesOutcome outcome, float sunrise,
                           float sunset) {
  std::string line = monthName + PatternNumber("###", day) + "    ";
  switch (outcome) {
    case SunTimesOutcome::kNeverRises: return line + "24 Hr. Darkness";
    case SunTimesOutcome::kNeverSets: return line + "24 Hr. Daylight";
    case SunTimesOutcome::kNormal: break;
  }
  return line + FormatClock(sunrise) + "      " + FormatClock(sunset);
}

std::vector<SunriseTableDay> ComputeSunriseTable(const std::string& monthName, int daysBeforeMonth, int daysInMonth,
                                                 float latitude, float longitude) {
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

SunriseTableReport MakeSunriseTable(const std::string& monthName, int daysBeforeMonth, int daysInMonth, float latitude,
                                    float longitude) {
  return SunriseTableReport{SunriseTableTitle(monthName, latitude, longitude), SunriseTableHeader(),
                            ComputeSunriseTable(monthName, daysBeforeMonth, daysInMonth, latitude, longitude)};
}

std::vector<std::string> SunriseTablePrintedLines(const SunriseTableReport& table) {
  std::vector<std::string> lines(kEmptyLinesBeforeTitle, "");
  for (const std::string& line : SunriseTableTextLines(table)) lines.push_back(CenteredOn(kPrintedCentre, line));
  return lines;
}

std::vector<std::string> SunriseTableTextLines(const SunriseTableReport& table) {
  std::vector<std::string> lines = {table.title, "", table.header, ""};
  for (const SunriseTableDay& day : table.days) lines.push_back(day.line);
  return lines;
}
