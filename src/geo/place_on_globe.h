#pragma once
// Stored positions as places on the globe: a damaged coordinate (see base/globe_limits.h)
// becomes NaN. Degrees, latitude north positive, longitude WEST positive.
#include "base/globe_limits.h"
#include "geo/great_circle.h"

// The coordinate itself when it is on the globe, NaN when it is damaged: every figure computed
// from it is then NaN, which reports show as "---" and lists leave out.
float LatitudeOrNaN(float degrees);
float LongitudeOrNaN(float degrees);

// A stored position in radians, each damaged coordinate NaN.
GeoPoint PlaceOfDegrees(float latitudeDegrees, float longitudeDegrees);

// True when either coordinate of a place in radians is NaN: it came from a damaged position.
bool HasDamagedCoordinate(const GeoPoint& place);
