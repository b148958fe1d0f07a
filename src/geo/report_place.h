#pragma once
// A place as the reports name it.
#include <string>

// Angles in radians, latitude north positive, longitude WEST positive. name and prefix are the
// country and prefix of a database entry (outer blanks removed), both empty for a place given
// by coordinates or grid square.
struct ReportPlace {
  float latitude = 0;
  float longitude = 0;
  std::string name;
  std::string prefix;
};

// "United States (W)" for a database place, otherwise its coordinates "40.00 N., 75.00 W.".
std::string PlaceText(const ReportPlace& place);
