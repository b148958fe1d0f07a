#pragma once
// The Sunrise-Sunset Table of one month at one place: its title, header and day lines, with
// the figures each line shows. Angles are radians, latitude north positive, longitude WEST
// positive; times are UTC hours.
#include <string>
#include <vector>

#include "sun/sun_times.h"

struct SunriseTableDay {
  int day = 1;        // day of the month
  int dayOfYear = 1;  // daysBeforeMonth + day
  SunTimesOutcome outcome = SunTimesOutcome::kNormal;
  float sunrise = 0;  // UTC hours; 0 when the sun does not rise or does not set that day
  float sunset = 0;
  std::string line;  // "Jun  1    09:38:57      00:16:10"
};

// "Jun Sunrise Table for 40.00 N., 75.00 W."
std::string SunriseTableTitle(const std::string& monthName, float latitude, float longitude);

// " Date   Sunrise(UTC)  Sunset(UTC)"
std::string SunriseTableHeader();

// One day: month name, the day right-aligned in 3 characters, four blanks, then both clock
// texts six blanks apart, or "24 Hr. Darkness" / "24 Hr. Daylight" by the outcome.
std::string SunriseDayLine(const std::string& monthName, int day, SunTimesOutcome outcome, float sunrise, float sunset);

// Days 1 ... daysInMonth of a month whose day 1 is day of the year daysBeforeMonth + 1.
std::vector<SunriseTableDay> ComputeSunriseTable(const std::string& monthName, int daysBeforeMonth, int daysInMonth,
                                                 float latitude, float longitude);

// The table of a month at a place, with its title and header.
struct SunriseTableReport {
  std::string title;                  // SunriseTableTitle
  std::string header;                 // SunriseTableHeader
  std::vector<SunriseTableDay> days;  // ComputeSunriseTable
};
SunriseTableReport MakeSunriseTable(const std::string& monthName, int daysBeforeMonth, int daysInMonth, float latitude,
                                    float longitude);

// The table as printed: five empty lines, then the title and the header each followed by an
// empty line, and the day lines, every line centred on column 40 (the page break is the
// printer's).
std::vector<std::string> SunriseTablePrintedLines(const SunriseTableReport& table);

// The table as a text output writes it: the title and the header each followed by an empty
// line, then the day lines, all from column 1.
std::vector<std::string> SunriseTableTextLines(const SunriseTableReport& table);
