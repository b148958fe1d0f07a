#pragma once
// A prefix database entry as the reports that list the database take it.
#include <string>

// Texts as the database stores them (blank-padded to their widths); degrees, latitude north
// positive, longitude WEST positive.
struct ListedPlace {
  std::string prefix;
  std::string country;
  std::string continent;
  float latitude = 0;
  float longitude = 0;
};
