// The field model summed as spherical harmonics. Notation: theta is the colatitude, P(n, m)
// the Schmidt semi-normalised associated Legendre function of cos theta and dP its derivative
// in theta; g and h the Gauss coefficients, a the reference radius and r the distance from
// the Earth's centre.
#include "propagation/geomagnetic_field.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geo/geo_constants.h"
#include "propagation/ionosphere_tables.h"

namespace {

using ionosphere::kFieldDegree;

constexpr double kPoleMargin = 1e-6;        // radians kept from a pole, where 1/sin(theta) is undefined
constexpr double kYearsOfTrustedDrift = 5;  // the yearly change applied at most this long past its span
constexpr double kMhzPerGauss = 2.8;        // electron gyrofrequency per gauss

using LegendreTable = std::array<std::array<double, kFieldDegree + 1>, kFieldDegree + 1>;  // [n][m]

// P(n, m) and dP(n, m) by the usual recurrences of the semi-normalised functions.
void Legendre(double cosTheta, double sinTheta, LegendreTable& p, LegendreTable& dp) {
  p = {};
  dp = {};
  p[0][0] = 1;
  for (int n = 1; n <= kFieldDegree; ++n) {
    if (n == 1) {
      p[1][1] = sinTheta;
      dp[1][1] = cosTheta;
    } else {
      const double k = std::sqrt((2.0 * n - 1) / (2.0 * n));
      p[n][n] = k * sinTheta * p[n - 1][n - 1];
      dp[n][n] = k * (cosTheta * p[n - 1][n - 1] + sinTheta * dp[n - 1][n - 1]);
    }
    for (int m = 0; m < n; ++m) {
      const double down1 = std::sqrt(double(n * n - m * m));
      const double back = n >= 2 ? std::sqrt(double((n - 1) * (n - 1) - m * m)) : 0.0;
      const double p2 = n >= 2 ? p[n - 2][m] : 0.0;
      const double dp2 = n >= 2 ? dp[n - 2][m] : 0.0;
      p[n][m] = ((2.0 * n - 1) * cosTheta * p[n - 1][m] - back * p2) / down1;
      dp[n][m] = ((2.0 * n - 1) * (cosTheta * dp[n - 1][m] - sinTheta * p[n - 1][m]) - back * dp2) / down1;
    }
  }
}

double YearsOfChange(double year) {
  const double latest = ionosphere::FieldChangeValidUntil + kYearsOfTrustedDrift;
  return std::clamp(year, ionosphere::FieldEpoch, latest) - ionosphere::FieldEpoch;
}

}  // namespace

MagneticField FieldAt(double latitude, double eastLongitude, double heightKm, double year) {
  const double theta = std::clamp(geo::kHalfPi - latitude, kPoleMargin, geo::kPi - kPoleMargin);
  const double cosTheta = std::cos(theta);
  const double sinTheta = std::sin(theta);
  LegendreTable p;
  LegendreTable dp;
  Legendre(cosTheta, sinTheta, p, dp);

  const double years = std::isfinite(year) ? YearsOfChange(year) : 0.0;
  const double ratio = ionosphere::FieldReferenceRadius / (ionosphere::FieldReferenceRadius + heightKm);
  double radial = 0, southward = 0, eastward = 0;  // B_r (outward), B_theta, B_phi
  double ratioPower = ratio * ratio;               // (a/r)^(n+2), from n = 1
  for (int n = 1; n <= kFieldDegree; ++n) {
    ratioPower *= ratio;
    double sumR = 0, sumT = 0, sumP = 0;
    for (int m = 0; m <= n; ++m) {
      const int i = ionosphere::FieldCoefficientIndex(n, m);
      const double g = ionosphere::FieldMain[i] + years * ionosphere::FieldYearlyChange[i];
      const double h = m == 0 ? 0.0 : ionosphere::FieldMain[i + 1] + years * ionosphere::FieldYearlyChange[i + 1];
      const double c = std::cos(m * eastLongitude);
      const double s = std::sin(m * eastLongitude);
      sumR += (g * c + h * s) * p[n][m];
      sumT += (g * c + h * s) * dp[n][m];
      sumP += m * (g * s - h * c) * p[n][m];
    }
    radial += (n + 1) * ratioPower * sumR;
    southward -= ratioPower * sumT;
    eastward += ratioPower * sumP / sinTheta;
  }
  MagneticField field;
  field.north = -southward;
  field.east = eastward;
  field.down = -radial;
  const double horizontal = std::hypot(field.north, field.east);
  field.total = std::hypot(horizontal, field.down);
  field.dip = std::atan2(field.down, horizontal);
  return field;
}

double ModifiedDip(double dip, double latitude) {
  const double root = std::sqrt(std::max(std::cos(latitude), std::cos(geo::kHalfPi - kPoleMargin)));
  return std::atan(dip / root);
}

double Gyrofrequency(double totalFieldNt) { return kMhzPerGauss * totalFieldNt / kNanoteslaPerGauss; }
