#pragma once
// The texts of a gray-line table: two title lines, the column heading and one line per entry,
// and both tables of a place and a date made at once. Angles are radians, latitude north
// positive, longitude WEST positive.
#include <string>
#include <vector>

#include "geo/listed_place.h"
#include "geo/report_place.h"
#include "sun/calculation_date.h"
#include "sun/gray_line.h"

// " Sunrise Gray Line Table for 40.00 N., 75.00 W." (or " Sunset Gray Line Table for ...").
std::string GrayLineTitle(bool sunsetList, float latitude, float longitude);

// "Local Sunrise on Jan 5 is 12:26:47 UTC" (or "Local Sunset on ..."); placeTime is the
// chosen place's clock text ("NONE" when the event does not happen).
std::string GrayLineDateLine(bool sunsetList, const std::string& monthName, int day, const std::string& placeTime);

// The 78 characters between the two vertical bars (character 179) of the screen's heading
// row, and the printed heading: "Sunrise", "Sunset", "Prefix", "Country", "Continent".
std::string GrayLineHeading();

// What an entry shows in the column of an event: its clock text (8 characters) in the column of
// its own event, 8 blanks in the other.
std::string GrayLineColumnText(const GrayLineEntry& entry, GrayLineEvent column);

// An entry's 73 characters: 6 blanks, its sunrise and sunset columns 2 blanks apart, 2 blanks,
// then the database entry's prefix (4), 5 blanks, country (28) and continent (10), each cut or
// filled with blanks to its width.
std::string GrayLineEntryLine(const GrayLineEntry& entry, const std::string& prefix, const std::string& country,
                              const std::string& continent);

// What a full list says about the entries it had no room for: "5 more entries qualify; a list
// holds 70" ("1 more entry qualifies; ...").
std::string GrayLineOmittedText(int omitted);

// That text as a line of the table: it starts where the entries' times start.
std::string GrayLineOmittedLine(int omitted);

// One list as it is shown, printed and written.
struct GrayLineTable {
  GrayLineList list;
  float placeTime = 0;                  // the place's sunrise (sunset), UTC hours; 0 when none
  std::string title;                    // GrayLineTitle
  std::string dateLine;                 // GrayLineDateLine, with the place's time
  std::vector<std::string> entryLines;  // GrayLineEntryLine of each entry of the list
  std::string omittedLine;              // GrayLineOmittedLine; empty when nothing was omitted
};

// Both lists of the place on the date (monthName is that of date.month) from the database
// entries in table order, entry i the record numbered i, with their lines.
struct GrayLineReport {
  SunTimesOutcome outcome = SunTimesOutcome::kNormal;  // at the place
  GrayLineTable sunriseTable;
  GrayLineTable sunsetTable;
};
GrayLineReport MakeGrayLineReport(const ReportPlace& place, const CalculationDate& date, const std::string& monthName,
                                  const std::vector<ListedPlace>& entries);

// The table as printed: title and date line centred on column 43, an empty line, the heading,
// an empty line, the entry lines and the omitted line when there is one.
std::vector<std::string> GrayLinePrintedLines(const GrayLineTable& table);

// The table as a text output writes it: title, date line, an empty line, the heading, an empty
// line and the entry lines (what was omitted is said apart).
std::vector<std::string> GrayLineTextLines(const GrayLineTable& table);
