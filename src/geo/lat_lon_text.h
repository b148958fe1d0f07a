#pragma once
// Latitude and longitude as shown: the magnitude in degrees with exactly two decimals (cut,
// not rounded) and a hemisphere mark. Latitude is north positive, longitude WEST positive.
#include <cstdint>
#include <string>

struct DegreesText {
  std::string text;       // magnitude, two decimals, no zero before the point: "45.50", ".50"
  std::int16_t sign = 0;  // -1, 0 or +1: the sign of the value (0 for 0 and NaN)
};

struct LatLonText {
  std::string latitude;   // "40.00 N." or "33.90 S."
  std::string longitude;  // "75.00 W." or "151.20 E."
};

// The magnitude of a value in degrees with two decimals cut from its 7-digit number text, and
// the value's sign. A text in exponent form, and NaN or an infinity ("NaN", "Inf"), get ".00"
// appended whole: 12345678 gives "1.234568E+07.00", NaN gives "NaN.00" with sign 0.
DegreesText FormatDegrees(float degrees);

// Texts of a latitude and longitude given in radians (north and west positive): " S." after a
// negative latitude, " N." otherwise; " E." after a negative longitude, " W." otherwise. A
// coordinate off the globe (a damaged database entry: see place_on_globe.h) shows as "---",
// with no mark.
LatLonText FormatLatLon(float latitude, float longitude);

// Both texts of FormatLatLon joined by ", " ("40.00 N., 75.00 W."), as the report lines show a place.
std::string LatLonLine(float latitude, float longitude);
