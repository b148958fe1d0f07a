// Hop count, path-length factor K1 and season factor K2 of a path.
#include <cmath>

#include "geo/geo_constants.h"
#include "propagation/muf_model.h"
#include "propagation/propagation_constants.h"

using namespace propagation;

int CountHops(float pathAngle) {
  if (!(pathAngle > 0.0f)) return 1;  // zero, negative or NaN
  const float q = static_cast<float>(pathAngle / HopAngle);
  if (q >= MaxHopCount) return MaxHopCount;
  const double whole = std::floor(q);
  int hops = static_cast<int>(whole);
  if (double(q) - whole > kExtraHopRemainder) ++hops;
  return hops < 1 ? 1 : hops;
}

PathFactors ComputePathFactors(int month, float hopNumber, float pathAngle) {
  PathFactors factors;

  // K1: a sine law in the hop length, saturating at 3.5 beyond a quarter turn of x.
  float x = static_cast<float>(2.5 * pathAngle);
  if (hopNumber > 1.0f) x = static_cast<float>(x / 2.0);
  const float s = x > geo::kHalfPi ? 1.0f : static_cast<float>(std::sin(double(x)));
  factors.pathLengthFactor = static_cast<float>(s * std::sqrt(double(s)) * 2.5 + 1.0);

  // K2: a six-term Fourier series in the month, each term added to the running value in order.
  float k2 = 0.9925f;
  for (int j = 1; j <= 6; ++j) {
    const float theta = static_cast<float>(double(month) * j * geo::kPi / 6.0);
    const FourierPair& pair = SeasonCoefficients[j - 1];
    k2 = static_cast<float>((std::sin(double(theta)) * pair.sine + k2) + std::cos(double(theta)) * pair.cosine);
  }
  factors.seasonFactor = k2;
  return factors;
}
