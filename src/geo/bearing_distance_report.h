#pragma once
// The lines of the Bearing-Distance window: both places, then the short- and long-path bearing
// (whole degrees, seen from the transmitter) and distance (whole statute miles, or the whole
// kilometres of them).
#include <string>

#include "geo/distance_unit.h"
#include "geo/great_circle.h"

// A place as a report names it. Angles in radians, latitude north positive, longitude WEST
// positive. name and prefix are the country and prefix of a database entry (outer blanks
// removed), both empty for a place given by coordinates or grid square.
struct ReportPlace {
  float latitude = 0;
  float longitude = 0;
  std::string name;
  std::string prefix;
};

// "United States (W)" for a database place, otherwise its coordinates "40.00 N., 75.00 W.".
std::string PlaceText(const ReportPlace& place);

struct BearingDistanceReport {
  PathFigureValues figures;       // from GreatCircle and PathFigures, transmitter to receiver (miles)
  std::string fromLine;           // "From: United States (W)" or "From: 40.00 N., 75.00 W."
  std::string toLine;             // "To: ..." the same way
  std::string shortBearingLine;   // "S/P Bearing =  51 Degrees"
  std::string shortDistanceLine;  // "S/P Distance =  3,534 Statute Miles", in km "S/P Distance =  5,687 km"
  std::string longBearingLine;    // "L/P Bearing =  231 Degrees"
  std::string longDistanceLine;   // "L/P Distance = 21,339 Statute Miles"
};

BearingDistanceReport MakeBearingDistanceReport(const ReportPlace& transmitter, const ReportPlace& receiver,
                                                DistanceUnit unit = DistanceUnit::kStatuteMiles);
