#include "geo/place_on_globe.h"

#include <cmath>
#include <limits>

#include "geo/angles.h"

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

float LatitudeOrNaN(float degrees) { return IsLatitudeOnGlobe(degrees) ? degrees : kNaN; }

float LongitudeOrNaN(float degrees) { return IsLongitudeOnGlobe(degrees) ? degrees : kNaN; }

bool HasDamagedCoordinate(const GeoPoint& place) { return std::isnan(place.latitude) || std::isnan(place.longitude); }

GeoPoint PlaceOfDegrees(float latitudeDegrees, float longitudeDegrees) {
  return {DegToRad(LatitudeOrNaN(latitudeDegrees)), DegToRad(LongitudeOrNaN(longitudeDegrees))};
}
