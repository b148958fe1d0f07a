// Whole-number rounding of reals. NaN and infinities pass through unchanged except in
// RoundToInt16, which clamps them.
#include "numtext/number_text.h"

#include <cmath>
#include <limits>

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double excess = value - below;  // exact: both are within one unit of each other
  if (excess < 0.5) return below;
  if (excess > 0.5) return below + 1;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

double FloorValue(double value) { return std::floor(value); }

double CutValue(double value) { return std::trunc(value); }

std::int16_t RoundToInt16(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = RoundHalfEven(value);
  constexpr double lowest = std::numeric_limits<std::int16_t>::min();
  constexpr double highest = std::numeric_limits<std::int16_t>::max();
  if (rounded < lowest) return std::numeric_limits<std::int16_t>::min();
  if (rounded > highest) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(rounded);
}
