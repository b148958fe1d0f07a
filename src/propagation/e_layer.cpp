// foE from its four factors. Notation: phi the latitude, delta the declination, chi the zenith
// angle, all in degrees inside the formulas as the Recommendation writes them.
#include "propagation/e_layer.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"
#include "propagation/itu_constants.h"

namespace {

constexpr double kDegree = geo::kPi / geo::kDegreesPerHalfTurn;

}  // namespace

double CriticalFrequencyE(double latitude, double declination, double zenithAngle, double flux) {
  const double phi = std::fabs(latitude) / kDegree;
  const double cosPhi = std::cos(latitude);
  // A: solar activity.
  const double a = 1 + 0.0094 * (flux - 66);
  // B: season, from the noon zenith angle N = |phi - delta|, taken as 80 degrees beyond it.
  const double n = std::min(std::fabs(latitude - declination) / kDegree, 80.0);
  const double m = phi < 32 ? -1.93 + 1.92 * cosPhi : 0.11 - 0.49 * cosPhi;
  const double b = std::pow(std::cos(n * kDegree), m);
  // C: latitude.
  const double c = phi < 32 ? 23 + 116 * cosPhi : 92 + 35 * cosPhi;
  // D: time of day. Near the horizon the zenith angle is reduced by 6.27e-13 (chi - 50)^8
  // degrees; below it the factor falls off from its value at the horizon, 0.072^p.
  const double p = phi <= 12 ? 1.31 : 1.2;
  const double chi = zenithAngle / kDegree;
  double d = 0;
  if (chi <= 73) {
    d = std::pow(std::cos(zenithAngle), p);
  } else if (chi < 90) {
    const double reduced = chi - 6.27e-13 * std::pow(chi - 50, 8);
    d = std::pow(std::cos(reduced * kDegree), p);
  } else {
    d = std::pow(0.072, p) * std::exp(25.2 - 0.28 * chi);
  }
  const double floor = 0.004 * (1 + 0.021 * flux) * (1 + 0.021 * flux);
  return std::pow(std::max(a * b * c * d, floor), 0.25);
}

double BasicMufE(double foE, double hopKm) {
  const double radius = itu::kEarthRadiusKm;
  const double halfAngle = std::max(hopKm, 0.0) / (2 * radius);
  // Elevation of the ray that reaches the layer at the hop's midpoint, then the angle of
  // incidence there (sine rule in the triangle centre - ground end - reflection point).
  const double elevation = std::atan2(std::cos(halfAngle) - radius / (radius + kELayerHeightKm), std::sin(halfAngle));
  const double sinIncidence = radius * std::cos(elevation) / (radius + kELayerHeightKm);
  return foE / std::sqrt(std::max(1 - sinIncidence * sinIncidence, 1e-6));
}
