// The maps' field model summed as spherical harmonics. Notation: phi is the geographic
// latitude, lambda the east longitude, P(n, m) the Gauss-normalised associated Legendre
// function of sin phi and dP its derivative in phi; g and h the table's coefficients, a the
// model's radius and r the distance from the Earth's centre. The table's signs make the
// downward component +sum (n + 1)(a/r)^(n+2) (g cos m lambda + h sin m lambda) P(n, m), so the
// dip is positive in the north; the horizontal components are used only for their size.
#include "propagation/ccir_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geo/geo_constants.h"
#include "propagation/geomagnetic_field.h"
#include "propagation/ionosphere_tables.h"

namespace {

using ionosphere::kCcirFieldDegree;

constexpr double kPoleMargin = 1e-6;  // radians kept from a pole, where 1/cos(phi) is undefined

using LegendreTable = std::array<std::array<double, kCcirFieldDegree + 1>, kCcirFieldDegree + 1>;  // [n][m]

// K(n, m) of the recursion below, for n >= 2 (0 for n = 1).
constexpr LegendreTable RecursionFactors() {
  LegendreTable k{};
  for (int n = 2; n <= kCcirFieldDegree; ++n) {
    for (int m = 0; m < n; ++m) k[n][m] = double((n - 1) * (n - 1) - m * m) / double((2 * n - 1) * (2 * n - 3));
  }
  return k;
}
constexpr LegendreTable kRecursionFactors = RecursionFactors();  // K(n, m), made by the compiler

// P(n, n) = cos phi P(n-1, n-1); P(n, m) = sin phi P(n-1, m) - K(n, m) P(n-2, m) with
// K(n, m) = ((n-1)^2 - m^2) / ((2n-1)(2n-3)); and their derivatives in phi.
void Legendre(double sinPhi, double cosPhi, LegendreTable& p, LegendreTable& dp) {
  p = {};
  dp = {};
  p[0][0] = 1;
  for (int n = 1; n <= kCcirFieldDegree; ++n) {
    p[n][n] = cosPhi * p[n - 1][n - 1];
    dp[n][n] = cosPhi * dp[n - 1][n - 1] - sinPhi * p[n - 1][n - 1];
    for (int m = 0; m < n; ++m) {
      const double k = kRecursionFactors[n][m];
      const double p2 = n >= 2 ? p[n - 2][m] : 0.0;
      const double dp2 = n >= 2 ? dp[n - 2][m] : 0.0;
      p[n][m] = sinPhi * p[n - 1][m] - k * p2;
      dp[n][m] = sinPhi * dp[n - 1][m] + cosPhi * p[n - 1][m] - k * dp2;
    }
  }
}

}  // namespace

CcirField CcirFieldAt(double latitude, double eastLongitude, double heightKm) {
  const double phi = std::clamp(latitude, -geo::kHalfPi + kPoleMargin, geo::kHalfPi - kPoleMargin);
  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  LegendreTable p;
  LegendreTable dp;
  Legendre(sinPhi, cosPhi, p, dp);

  const double ratio = kCcirFieldRadiusKm / (kCcirFieldRadiusKm + heightKm);
  double down = 0, north = 0, east = 0;
  // cos(m lambda) and sin(m lambda) are the same for every degree n: worked out once per order.
  std::array<double, kCcirFieldDegree + 1> cosines{}, sines{};
  for (int m = 0; m <= kCcirFieldDegree; ++m) {
    cosines[std::size_t(m)] = std::cos(m * eastLongitude);
    sines[std::size_t(m)] = std::sin(m * eastLongitude);
  }
  double ratioPower = ratio * ratio;  // (a/r)^(n+2), from n = 1
  for (int n = 1; n <= kCcirFieldDegree; ++n) {
    ratioPower *= ratio;
    double sumDown = 0, sumNorth = 0, sumEast = 0;
    for (int m = 0; m <= n; ++m) {
      const int i = ionosphere::FieldCoefficientIndex(n, m);
      const double g = ionosphere::kCcirFieldGauss[std::size_t(i)];
      const double h = m == 0 ? 0.0 : ionosphere::kCcirFieldGauss[std::size_t(i + 1)];
      const double c = cosines[std::size_t(m)];
      const double s = sines[std::size_t(m)];
      sumDown += (g * c + h * s) * p[n][m];
      sumNorth += (g * c + h * s) * dp[n][m];
      sumEast += m * (g * s - h * c) * p[n][m];
    }
    down += (n + 1) * ratioPower * sumDown;
    north += ratioPower * sumNorth;
    east += ratioPower * sumEast / cosPhi;
  }
  CcirField field;
  const double horizontal = std::hypot(north, east);
  field.totalGauss = std::hypot(horizontal, down);
  field.dip = std::atan2(down, horizontal);
  field.modifiedDip = ModifiedDip(field.dip, latitude);
  field.gyrofrequency = Gyrofrequency(field.totalGauss * kNanoteslaPerGauss);
  return field;
}
