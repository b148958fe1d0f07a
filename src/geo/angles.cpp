#include "geo/angles.h"

#include <cmath>

#include "geo/geo_constants.h"

float DegToRad(float degrees) { return static_cast<float>(degrees * geo::kPi / geo::kDegreesPerHalfTurn); }

float RadToDeg(float radians) { return static_cast<float>(radians * geo::kDegreesPerHalfTurn / geo::kPi); }

namespace {

// atan(x / sqrt(1 - x^2)) after the clamp of x to +-0.99999899; NaN stays NaN.
double ClampedArcTangent(float x) {
  if (std::fabs(x) >= 1.0f) x = std::copysign(geo::kClampLimit, x);
  const double xd = x;
  return std::atan(xd / std::sqrt(1.0 - xd * xd));
}

}  // namespace

float ArcSin(float x) { return static_cast<float>(ClampedArcTangent(x)); }

float ArcCos(float x) { return static_cast<float>(geo::kHalfPi - ClampedArcTangent(x)); }

float RoundTo(float value, int decimals) {
  float step = geo::kRoundStep0;
  if (decimals == 1) step = geo::kRoundStep1;
  if (decimals == 2) step = geo::kRoundStep2;
  if (decimals > 2) step = geo::kRoundStep3;
  const double s = step;
  return static_cast<float>(s * std::floor(value / s + .5));
}
