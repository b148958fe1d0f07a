#pragma once
// The two-field entry of a latitude and longitude in decimal degrees: signed, north and WEST
// positive, south and east negative (the prompts do not say so), or with the hemisphere letter
// before or after the degrees ("42.36N", "11.6E", "E11.6"; see geo/typed_degrees.h).
#include <optional>

#include "geo/great_circle.h"

// Asks for the latitude (-90 ... 90, field of 6) and then the longitude (-180 ... 180, field of
// 8); a value outside its limits beeps and is asked again. Gives the point in radians, or
// nothing after Esc in either field (the entry is then abandoned). The normal colours are made
// current first; each field ends with the work area cleared.
std::optional<GeoPoint> EnterLatLon();
