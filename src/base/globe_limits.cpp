#include "base/globe_limits.h"

#include <cmath>

namespace {
// Within the limit, and zero or a normal number; NaN fails the comparison.
bool IsCoordinate(float degrees, float limit) {
  const int kind = std::fpclassify(degrees);
  return (kind == FP_ZERO || kind == FP_NORMAL) && std::fabs(degrees) <= limit;
}
}  // namespace

bool IsLatitudeOnGlobe(float degrees) { return IsCoordinate(degrees, kLatitudeLimit); }

bool IsLongitudeOnGlobe(float degrees) { return IsCoordinate(degrees, kLongitudeLimit); }

bool IsPlaceOnGlobe(float latitudeDegrees, float longitudeDegrees) {
  return IsLatitudeOnGlobe(latitudeDegrees) && IsLongitudeOnGlobe(longitudeDegrees);
}
