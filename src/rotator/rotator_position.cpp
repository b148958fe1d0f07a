#include "rotator/rotator_position.h"

#include <cmath>

#include "numtext/number_text.h"

namespace {
// Rotators read their position to a degree or so: that much past a limit is still a position.
constexpr float kRangeSlack = 1.0f;
}  // namespace

std::string AzimuthText(float azimuth) {
  if (std::isnan(azimuth)) return "NaN";
  if (std::isinf(azimuth)) return azimuth > 0 ? "infinity" : "-infinity";
  return NumberText(azimuth);
}

std::string BadAzimuthReason(float azimuth, float minimum, float maximum) {
  if (azimuth >= minimum - kRangeSlack && azimuth <= maximum + kRangeSlack) return "";  // false for NaN
  return AzimuthText(azimuth) + " degrees, not a bearing in its range " + NumberText(minimum) + " ... " +
         NumberText(maximum);
}
