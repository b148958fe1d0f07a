#pragma once
// The lines of the printed Beam Heading Chart: a page head, then one line per database entry
// with the short- and long-path bearing (whole degrees) and distance (whole statute miles, or
// the whole kilometres of them) from the chart's origin. Columns are counted from 1 on an
// 80-column line.
#include <array>
#include <string>
#include <vector>

#include "geo/distance_unit.h"
#include "geo/listed_place.h"

inline constexpr int kBeamHeadingEntriesPerPage = 55;
inline constexpr int kBeamHeadingHeadLines = 7;

// One entry of the chart; its texts are cut or blank-padded to 4, 28 and 10 characters here,
// so the columns hold.
using BeamHeadingEntry = ListedPlace;

// The seven head lines of a page for the origin (radians, north and WEST positive): an empty
// line, the centred title "Beam Heading Chart From 40.00 N. Latitude, 75.00 W. Longitude",
// "Page  1 " from column 37, an empty line, "Short Path" (52) and "Long Path" (68), the
// column headings and 76 equals signs in columns 5 to 80.
std::array<std::string, kBeamHeadingHeadLines> BeamHeadingPageHead(float originLatitude, float originLongitude,
                                                                   int page);

// An entry's line: prefix in columns 5-8, country 10-37, continent 40-49, short-path bearing
// ("###") 52-54 and distance ("#####,") 58-63, long-path bearing 68-70 and distance 74-79. The
// longest distance, 24,867 miles or 40,020 km, fills its six columns.
std::string BeamHeadingEntryLine(float originLatitude, float originLongitude, const BeamHeadingEntry& entry,
                                 DistanceUnit unit = DistanceUnit::kStatuteMiles);

// One printed page: its head, then the lines of its entries (at most kBeamHeadingEntriesPerPage).
struct BeamHeadingPage {
  std::array<std::string, kBeamHeadingHeadLines> head;
  std::vector<std::string> entryLines;
};

// How many pages the chart of this many entries has: at least one.
int BeamHeadingPageCount(std::size_t entryCount);

// Page pageNumber (1 ... BeamHeadingPageCount) of the chart, so that a printer can take the
// chart a page at a time without holding all of it.
BeamHeadingPage MakeBeamHeadingPage(float originLatitude, float originLongitude,
                                    const std::vector<BeamHeadingEntry>& entries, int pageNumber,
                                    DistanceUnit unit = DistanceUnit::kStatuteMiles);
