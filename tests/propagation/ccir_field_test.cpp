// The maps' own field model (ITU-R P.1239 section 2) against its published check value, its
// potential, and the present-day field it must not be confused with.
#include "propagation/ccir_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geo/geo_constants.h"
#include "propagation/geomagnetic_field.h"
#include "propagation/ionosphere_tables.h"

namespace {

constexpr double kDegree = geo::kPi / geo::kDegreesPerHalfTurn;

TEST(CcirField, MatchesTheCheckValueGivenWithTheCoefficients) {
  // 41.98 N 87.90 W at 1,800 km: fH 0.733686 MHz, dip 1.241669 rad.
  const CcirField field = CcirFieldAt(0.732665, -1.534227, 1800);
  EXPECT_NEAR(field.gyrofrequency, 0.733686, 2e-6);
  EXPECT_NEAR(field.dip, 1.241669, 2e-6);
  EXPECT_NEAR(field.modifiedDip, std::atan(field.dip / std::sqrt(std::cos(0.732665))), 1e-12);
}

// The potential a sum (a/r)^(n+1) (g cos m lambda + h sin m lambda) P(n, m)(sin phi), P
// Gauss-normalised: the Ferrers function divided by (2n-1)!! / (n-m)!. Its signs are those of
// the table (the downward component is -dV/dr, the horizontal ones the angular gradient).
double Potential(double phi, double lambda, double r) {
  const double a = kCcirFieldRadiusKm;
  double v = 0;
  std::size_t i = 0;
  for (int n = 1; n <= ionosphere::kCcirFieldDegree; ++n) {
    double oddFactorial = 1;
    for (int k = 2 * n - 1; k > 1; k -= 2) oddFactorial *= k;
    for (int m = 0; m <= n; ++m) {
      const double g = ionosphere::kCcirFieldGauss[i++];
      const double h = m == 0 ? 0 : ionosphere::kCcirFieldGauss[i++];
      // std::assoc_legendre leaves out the Condon-Shortley phase, as the field models do.
      const double gauss =
          std::assoc_legendre(unsigned(n), unsigned(m), std::sin(phi)) * std::tgamma(n - m + 1) / oddFactorial;
      v += a * std::pow(a / r, n + 1) * (g * std::cos(m * lambda) + h * std::sin(m * lambda)) * gauss;
    }
  }
  return v;
}

TEST(CcirField, TotalAndDipFollowTheGradientOfThePotential) {
  const double points[][3] = {{45, 0, 300}, {-34, -58, 300}, {8.5, 77, 100}, {70, -150, 300}, {-80, 120, 1000}};
  for (const auto& p : points) {
    const double phi = p[0] * kDegree, lambda = p[1] * kDegree, r = kCcirFieldRadiusKm + p[2];
    const double step = 1e-5;
    const double north = (Potential(phi + step, lambda, r) - Potential(phi - step, lambda, r)) / (2 * step) / r;
    const double east =
        (Potential(phi, lambda + step, r) - Potential(phi, lambda - step, r)) / (2 * step) / (r * std::cos(phi));
    const double down = -(Potential(phi, lambda, r + 1e-3) - Potential(phi, lambda, r - 1e-3)) / 2e-3;
    const CcirField field = CcirFieldAt(phi, lambda, p[2]);
    EXPECT_NEAR(field.totalGauss, std::sqrt(north * north + east * east + down * down), 1e-6) << p[0];
    EXPECT_NEAR(field.dip, std::atan2(down, std::hypot(north, east)), 1e-6) << p[0];
    EXPECT_NEAR(field.gyrofrequency, 2.8 * field.totalGauss, 1e-12) << p[0];
  }
}

TEST(CcirField, DiffersFromTodaysFieldOverTheSouthAtlantic) {
  // Where the field has drifted most since the maps were made the two modified dips part by
  // well over ten degrees; over Europe they stay within a few.
  const auto modipGap = [](double latDeg, double lonDeg) {
    const double phi = latDeg * kDegree, lambda = lonDeg * kDegree;
    const double today = ModifiedDip(FieldAt(phi, lambda, 300, 2023).dip, phi);
    return std::fabs(CcirFieldAt(phi, lambda, 300).modifiedDip - today) / kDegree;
  };
  EXPECT_GT(modipGap(-20, -30), 10);
  EXPECT_LT(modipGap(50, 10), 3);
}

TEST(CcirField, FiniteAtThePolesAndNanForNan) {
  for (double lat : {90.0, -90.0, 89.9999}) {
    const CcirField field = CcirFieldAt(lat * kDegree, 1, 300);
    EXPECT_TRUE(std::isfinite(field.dip) && std::isfinite(field.modifiedDip) && field.totalGauss > 0.4) << lat;
    EXPECT_NEAR(std::fabs(field.modifiedDip), geo::kHalfPi, 0.2) << lat;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(CcirFieldAt(nan, 0, 300).gyrofrequency));
  EXPECT_TRUE(std::isnan(CcirFieldAt(0, nan, 300).dip));
}

}  // namespace
