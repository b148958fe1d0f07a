#pragma once
// The lines of the Bearing-Distance window: both places, then the short- and long-path bearing
// (whole degrees, seen from the transmitter) and distance (whole statute miles, or the whole
// kilometres of them).
#include <string>
#include <vector>

#include "geo/distance_unit.h"
#include "geo/great_circle.h"
#include "geo/report_place.h"

struct BearingDistanceReport {
  PathFigureValues figures;       // from GreatCircle and PathFigures, transmitter to receiver (miles)
  std::string fromLine;           // "From: United States (W)" or "From: 40.00 N., 75.00 W."
  std::string toLine;             // "To: ..." the same way
  std::string shortBearingLine;   // "S/P Bearing =  51 Degrees"
  std::string shortDistanceLine;  // "S/P Distance =  3,534 Statute Miles", in km "S/P Distance =  5,687 km",
                                  // with km beside "... Statute Miles (5,687 km)"
  std::string longBearingLine;    // "L/P Bearing =  231 Degrees"
  std::string longDistanceLine;   // "L/P Distance = 21,339 Statute Miles"
};

BearingDistanceReport MakeBearingDistanceReport(const ReportPlace& transmitter, const ReportPlace& receiver,
                                                DistanceUnit unit = DistanceUnit::kStatuteMiles);

// The report's lines in the order shown: from, to, then the four path lines.
std::vector<std::string> BearingDistanceLines(const BearingDistanceReport& report);

// The four path lines alone: short-path bearing and distance, long-path bearing and distance.
std::vector<std::string> BearingDistancePathLines(const BearingDistanceReport& report);
