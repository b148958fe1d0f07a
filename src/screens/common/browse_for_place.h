#pragma once
// A place picked from the record browser.
#include <optional>

// Latitude and longitude in degrees as stored (north and WEST positive).
struct PlaceInDegrees {
  float latitude = 0;
  float longitude = 0;
};

// Runs the record browser in the normal colours. Gives the picked record's place; nothing
// after Esc or when no record of the table was given back.
std::optional<PlaceInDegrees> BrowseForPlace();
