#pragma once
// Maidenhead grid squares: 2 field letters (20 x 10 degrees), 2 square digits (2 x 1 degrees)
// and, in six-character mode, 2 subsquare letters (5' x 2.5'), upper case. Longitude order in
// every pair comes first. Longitudes here are degrees, WEST positive, as everywhere.
#include <optional>
#include <string>

#include "geo/great_circle.h"

// The 4- or 6-character grid square containing a point (latitude -90 ... 90 north positive,
// longitude -180 ... 180 west positive, degrees). A point on a boundary, or within 0.0001
// degree south or west of one, belongs to the square to its north and east, so 90 N gives the
// field letter S and 180 E (-180) gives S too, while 180 W gives A. NaN or a value outside its
// range gives the empty text.
std::string GridSquareOf(float latitude, float longitude, bool sixDigitGrid);

// The centre of a typed grid square (radians, west-positive longitude), each coordinate rounded
// to .01 degree first. Four-character mode reads the first 4 characters; six-character mode the
// first 5 and the last. Lower-case letters count as upper case. No value when the text is
// shorter than 4 (or 6) characters or a character is out of place: field letters A-R, digits,
// subsquare letters A-X.
std::optional<GeoPoint> GridSquareCentre(const std::string& text, bool sixDigitGrid);

// The centre of what an operator typed into a grid-square field, read as far as it goes: the
// field (2 characters, 20 x 10 degrees), the square (4) or, in six-character mode, the
// subsquare (6), whichever is the largest unit whose characters all stand in their places.
// So "FN" gives 45 N 70 W, "FN2" and "FNA0" are read as FN, "FN20M" and "FN20MY" as FN20.
// Radians, west-positive longitude, always within -90 ... 90 and -180 ... 180. No value when
// not even the field letters can be read ("F", "1N20", " FN20").
std::optional<GeoPoint> TypedGridSquareCentre(const std::string& text, bool sixDigitGrid);
