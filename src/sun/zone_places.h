#pragma once
// The places of the time-zone database's zones (its zone1970.tab: one zone a line, with the
// position of its main city in ISO 6709, "+513030-0000731" for London).
#include <optional>
#include <string>
#include <vector>

struct ZonePlace {
  std::string name;     // "Europe/London"
  float latitude = 0;   // degrees, north positive
  float longitude = 0;  // degrees, WEST positive, as the program holds longitudes
};

// The zones of the file's text; lines that are comments or cannot be read are left out.
std::vector<ZonePlace> ReadZonePlaces(const std::string& text);

// "+4230-07100" or "-3327-07040"; no value for another text.
std::optional<ZonePlace> ReadIsoPosition(const std::string& text);
