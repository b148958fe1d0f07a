#pragma once
// The entry of a Maidenhead grid square, 4 or 6 characters as sixDigitGrid says.
#include <optional>
#include <string>

#include "geo/great_circle.h"

// A grid square as typed (letters upper case) and the centre it is read as.
struct TypedGridSquare {
  std::string text;
  GeoPoint centre;
};

// Asks "Grid Square..." in a field of 4 (or 6) characters. After Enter gives the text and the
// centre of the largest complete unit typed, in radians, north and WEST positive: two
// characters give the centre of the 20 x 10 degree field, three are read as two, five as four,
// and characters out of place end the reading there (FN2. is read as FN). A text whose field
// letters cannot be read beeps and the field is asked again. Nothing after Esc.
std::optional<TypedGridSquare> EnterGridSquare();
