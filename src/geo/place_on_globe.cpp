#include "geo/place_on_globe.h"

#include <cmath>
#include <limits>

#include "geo/angles.h"

namespace {
// Within the limit, and zero or a normal number; NaN fails the comparison.
bool IsCoordinate(float degrees, float limit) {
  const int kind = std::fpclassify(degrees);
  return (kind == FP_ZERO || kind == FP_NORMAL) && std::fabs(degrees) <= limit;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

bool IsLatitudeOnGlobe(float degrees) { return IsCoordinate(degrees, kLatitudeLimit); }

bool IsLongitudeOnGlobe(float degrees) { return IsCoordinate(degrees, kLongitudeLimit); }

bool IsPlaceOnGlobe(float latitudeDegrees, float longitudeDegrees) {
  return IsLatitudeOnGlobe(latitudeDegrees) && IsLongitudeOnGlobe(longitudeDegrees);
}

float LatitudeOrNaN(float degrees) { return IsLatitudeOnGlobe(degrees) ? degrees : kNaN; }

float LongitudeOrNaN(float degrees) { return IsLongitudeOnGlobe(degrees) ? degrees : kNaN; }

bool HasDamagedCoordinate(const GeoPoint& place) { return std::isnan(place.latitude) || std::isnan(place.longitude); }

GeoPoint PlaceOfDegrees(float latitudeDegrees, float longitudeDegrees) {
  return {DegToRad(LatitudeOrNaN(latitudeDegrees)), DegToRad(LongitudeOrNaN(longitudeDegrees))};
}
