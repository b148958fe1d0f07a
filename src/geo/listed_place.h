#pragma once
// A prefix database entry as the reports that list the database take it.
#include <string>

// Texts as the database stores them (blank-padded to their widths); the coordinates in degrees,
// as the record holds them (latitude north positive, longitude WEST positive), where the
// reports' places (ReportPlace) hold radians.
struct ListedPlace {
  std::string prefix;
  std::string country;
  std::string continent;
  float latitudeDegrees = 0;
  float longitudeDegrees = 0;
};
