#pragma once
// The texts of a gray-line table: two title lines, the column heading and one line per entry.
// Angles are radians, latitude north positive, longitude WEST positive.
#include <string>

#include "sun/gray_line.h"

// " Sunrise Gray Line Table for 40.00 N., 75.00 W." (or " Sunset Gray Line Table for ...").
std::string GrayLineTitle(bool sunsetList, float latitude, float longitude);

// "Local Sunrise on Jan 5 is 12:26:47 UTC" (or "Local Sunset on ..."); placeTime is the
// chosen place's clock text ("NONE" when the event does not happen).
std::string GrayLineDateLine(bool sunsetList, const std::string& monthName, int day, const std::string& placeTime);

// The 78 characters between the two vertical bars (character 179) of the screen's heading
// row, and the printed heading: "Sunrise", "Sunset", "Prefix", "Country", "Continent".
std::string GrayLineHeading();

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
