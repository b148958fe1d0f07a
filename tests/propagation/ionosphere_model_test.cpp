// The parts of the second forecast model: the maps, the magnetic field, foE and the basic MUF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "propagation/basic_muf.h"
#include "propagation/ccir_maps.h"
#include "propagation/e_layer.h"
#include "propagation/geomagnetic_field.h"
#include "propagation/ionosphere_tables.h"

namespace {

constexpr double kDegree = 3.14159265 / 180;

// The map written out as the plain double sum of its definition: coefficient U(j, k, level) at
// j + fourier (k + geographic level), the Fourier terms 1, sin T, cos T, sin 2T, ..., and the
// geographic functions listed as (m, l) pairs, cos before sin, each power taken with pow.
double PlainMapSum(bool f2, int month, int level, double mu, double phi, double lambda, double hour) {
  const std::vector<int> powers =
      f2 ? std::vector<int>{11, 11, 8, 4, 1, 0, 0, 0, 0} : std::vector<int>{6, 7, 5, 2, 1, 0, 0};
  const int fourier = f2 ? 13 : 9;
  const int geographic = f2 ? 76 : 49;
  std::vector<double> g;
  for (int l = 0; l <= powers[0]; ++l) g.push_back(std::pow(std::sin(mu), l));
  for (int m = 1; m < int(powers.size()); ++m) {
    for (int l = 0; l <= powers[std::size_t(m)]; ++l) {
      g.push_back(std::pow(std::sin(mu), l) * std::pow(std::cos(phi), m) * std::cos(m * lambda));
      g.push_back(std::pow(std::sin(mu), l) * std::pow(std::cos(phi), m) * std::sin(m * lambda));
    }
  }
  EXPECT_EQ(int(g.size()), geographic);
  const auto& all = ionosphere::CcirCoefficients[std::size_t(month - 1)];
  const int offset = f2 ? 0 : 13 * 76 * 2;
  const double t = (15 * hour - 180) * kDegree;
  double sum = 0;
  for (int k = 0; k < geographic; ++k) {
    for (int j = 0; j < fourier; ++j) {
      const double u = all[std::size_t(offset + j + fourier * (k + geographic * level))];
      const int harmonic = (j + 1) / 2;
      const double term = j == 0 ? 1 : (j % 2 == 1 ? std::sin(harmonic * t) : std::cos(harmonic * t));
      sum += u * term * g[std::size_t(k)];
    }
  }
  return sum;
}

TEST(CcirMaps, TheSumReproducesThePlainDefinition) {
  struct Point {
    int month, level;
    double mu, phi, lambda, hour;  // degrees, east longitude; UTC hours
  };
  const Point points[] = {
      {1, 0, 40, 35, 10, 12},
      {4, 1, -20, -34, -58, 18},
      {7, 0, 5, 12, 77, 6},
      {10, 1, 70, 78, 160, 23.5},
      {12, 1, -60, -70, -100, 0},
      // The last whole hour of the shared table, and 24 h, which the series takes directly.
      {3, 1, 30, 45, -120, 23},
      {3, 0, 30, 45, -120, 24},
  };
  for (const Point& p : points) {
    const MapPlace place = MapPlaceFunctions(p.mu * kDegree, p.phi * kDegree, p.lambda * kDegree);
    for (bool f2 : {true, false}) {
      const double expected =
          PlainMapSum(f2, p.month, p.level, p.mu * kDegree, p.phi * kDegree, p.lambda * kDegree, p.hour);
      const double got =
          EvaluateMap(f2 ? IonosphereMap::kFoF2 : IonosphereMap::kM3000F2, p.month, p.level, place, p.hour);
      EXPECT_NEAR(got, expected, 1e-9 * std::fabs(expected)) << p.month << " " << p.phi << " " << f2;
      // Monthly median foF2 lies within a few MHz of 1 ... 20, M(3000)F2 within 2 ... 4.5.
      EXPECT_TRUE(f2 ? (got > 0.5 && got < 20) : (got > 2 && got < 4.5)) << got;
    }
  }
}

// Both maps' sums run side by side must give each map's own sum bit for bit, at whole hours
// (the shared table) and between them, and at sunspot numbers on either side of the sets.
TEST(CcirMaps, BothLayersAtOnceEqualEachMapAlone) {
  struct Case {
    int month;
    double mu, phi, lambda, r12, hour;
  };
  const Case cases[] = {{1, 40, 35, 10, 0, 12},
                        {4, -20, -34, -58, 55, 7.5},
                        {7, 5, 12, 77, 104, 23},
                        {10, 70, 78, 160, 250, 0},
                        {12, -60, -70, -100, 160, 13.25}};
  for (const Case& c : cases) {
    const MapPlace place = MapPlaceFunctions(c.mu * kDegree, c.phi * kDegree, c.lambda * kDegree);
    const double weight = std::min(c.r12, kSaturationSunspotNumber) / 100;
    const auto alone = [&](IonosphereMap map) {
      const double low = EvaluateMap(map, c.month, 0, place, c.hour);
      const double high = EvaluateMap(map, c.month, 1, place, c.hour);
      return low + (high - low) * weight;
    };
    const F2LayerValues both = EvaluateF2Layer(place, c.month, c.r12, c.hour);
    EXPECT_EQ(both.foF2, alone(IonosphereMap::kFoF2)) << c.month << " " << c.hour;
    EXPECT_EQ(both.m3000, alone(IonosphereMap::kM3000F2)) << c.month << " " << c.hour;
  }
}

TEST(CcirMaps, FoF2FollowsTheSunAndTheSunspotNumber) {
  // A place at 40 N 0 E in April: local noon is 12 UTC, local midnight 0 UTC.
  const double latitude = 40 * kDegree;
  const MagneticField field = FieldAt(latitude, 0, kMapFieldHeightKm, 2023);
  const MapPlace place = MapPlaceFunctions(ModifiedDip(field.dip, latitude), latitude, 0);
  for (double r12 : {0.0, 100.0}) {
    EXPECT_GT(EvaluateF2Layer(place, 4, r12, 12).foF2, EvaluateF2Layer(place, 4, r12, 0).foF2 + 2) << r12;
  }
  for (double hour : {0.0, 12.0}) {
    EXPECT_GT(EvaluateF2Layer(place, 4, 100, hour).foF2, EvaluateF2Layer(place, 4, 0, hour).foF2 + 1) << hour;
  }
  // Halfway between the two sets, and levelled off above R12 = 160.
  const F2LayerValues low = EvaluateF2Layer(place, 4, 0, 12);
  const F2LayerValues high = EvaluateF2Layer(place, 4, 100, 12);
  EXPECT_NEAR(EvaluateF2Layer(place, 4, 50, 12).foF2, (low.foF2 + high.foF2) / 2, 1e-9);
  EXPECT_NEAR(EvaluateF2Layer(place, 4, 50, 12).m3000, (low.m3000 + high.m3000) / 2, 1e-9);
  EXPECT_EQ(EvaluateF2Layer(place, 4, 300, 12).foF2, EvaluateF2Layer(place, 4, 160, 12).foF2);
  EXPECT_GT(EvaluateF2Layer(place, 4, 160, 12).foF2, high.foF2);
}

// The potential V = a sum (a/r)^(n+1) (g cos m lambda + h sin m lambda) P(n, m), with P from the
// standard library's associated Legendre functions made Schmidt semi-normalised, and the field
// taken as -grad V by central differences: an independent route to the same components.
double Potential(double latitude, double lambda, double r) {
  const double a = ionosphere::FieldReferenceRadius;
  const double x = std::sin(latitude);  // cos(colatitude)
  double v = 0;
  int i = 0;
  for (int n = 1; n <= 13; ++n) {
    for (int m = 0; m <= n; ++m) {
      const double g = ionosphere::FieldMain[std::size_t(i++)];
      const double h = m == 0 ? 0 : ionosphere::FieldMain[std::size_t(i++)];
      const double schmidt = m == 0 ? 1 : std::sqrt(2 * std::tgamma(n - m + 1) / std::tgamma(n + m + 1));
      v += a * std::pow(a / r, n + 1) * (g * std::cos(m * lambda) + h * std::sin(m * lambda)) * schmidt *
           std::assoc_legendre(unsigned(n), unsigned(m), x);
    }
  }
  return v;
}

TEST(GeomagneticField, ComponentsAreMinusTheGradientOfThePotential) {
  const double points[][2] = {{45, 0}, {-34, -58}, {8.5, 77}, {70, -150}, {-80, 120}};
  for (const auto& p : points) {
    const double phi = p[0] * kDegree, lambda = p[1] * kDegree;
    const double r = ionosphere::FieldReferenceRadius + 300;
    const MagneticField field = FieldAt(phi, lambda, 300, ionosphere::FieldEpoch);
    const double step = 1e-5;
    const double north = -(Potential(phi + step, lambda, r) - Potential(phi - step, lambda, r)) / (2 * step) / r;
    const double east =
        -(Potential(phi, lambda + step, r) - Potential(phi, lambda - step, r)) / (2 * step) / (r * std::cos(phi));
    const double down = (Potential(phi, lambda, r + 1e-3) - Potential(phi, lambda, r - 1e-3)) / 2e-3;
    EXPECT_NEAR(field.north, north, 0.05) << p[0] << " " << p[1];
    EXPECT_NEAR(field.east, east, 0.05) << p[0] << " " << p[1];
    EXPECT_NEAR(field.down, down, 0.05) << p[0] << " " << p[1];
  }
}

TEST(GeomagneticField, DipIsVerticalAtTheDipPolesAndLevelOnTheDipEquator) {
  // The largest dip on a grid around each dip pole, at 300 km in 2023.
  double north = 0, south = 0;
  for (double lat = 80; lat <= 90; lat += 0.25) {
    for (double lon = 120; lon <= 220; lon += 0.5)
      north = std::max(north, FieldAt(lat * kDegree, lon * kDegree, 300, 2023).dip);
  }
  for (double lat = -70; lat <= -58; lat += 0.25) {
    for (double lon = 120; lon <= 150; lon += 0.5)
      south = std::min(south, FieldAt(lat * kDegree, lon * kDegree, 300, 2023).dip);
  }
  EXPECT_GT(north / kDegree, 89.5);
  EXPECT_LT(south / kDegree, -89.5);
  // On the dip equator, near Jicamarca (Peru) and near Trivandrum (India), and at 10 N 10 E.
  const double level[][2] = {{-11.95, -76.87}, {8.5, 77}, {10, 10}};
  for (const auto& p : level)
    EXPECT_LT(std::fabs(FieldAt(p[0] * kDegree, p[1] * kDegree, 300, 2023).dip / kDegree), 5) << p[0];
  // Downward in the north, upward in the south, as at 45 N 0 E (about 61 degrees).
  EXPECT_NEAR(FieldAt(45 * kDegree, 0, 300, 2023).dip / kDegree, 60.5, 1.5);
  EXPECT_NEAR(FieldAt(-45 * kDegree, 0, 300, 2023).dip / kDegree, -63, 1.5);
}

TEST(GeomagneticField, FiniteAtThePolesAndForAnyYear) {
  for (double lat : {90.0, -90.0, 89.9999}) {
    for (double year : {1990.0, 2020.0, 2026.0, 2100.0}) {
      const MagneticField field = FieldAt(lat * kDegree, 1, 300, year);
      EXPECT_TRUE(std::isfinite(field.dip) && std::isfinite(field.total) && field.total > 20000) << lat << " " << year;
      EXPECT_TRUE(std::isfinite(ModifiedDip(field.dip, lat * kDegree))) << lat;
    }
  }
  // The yearly change applies from the epoch and stops five years past its span.
  const double at = 45 * kDegree;
  EXPECT_EQ(FieldAt(at, 0, 300, 1990).total, FieldAt(at, 0, 300, ionosphere::FieldEpoch).total);
  EXPECT_NE(FieldAt(at, 0, 300, 2024).total, FieldAt(at, 0, 300, 2020).total);
  EXPECT_EQ(FieldAt(at, 0, 300, 2100).total, FieldAt(at, 0, 300, ionosphere::FieldChangeValidUntil + 5).total);
  // 2.8 MHz per gauss.
  EXPECT_DOUBLE_EQ(Gyrofrequency(50000), 1.4);
}

TEST(ELayer, CriticalFrequencyByDayAndItsNightFloor) {
  const double latitude = 40 * kDegree;
  // About 3.3 MHz with the sun 40 degrees from overhead at a flux of 100, in spring.
  EXPECT_NEAR(CriticalFrequencyE(latitude, 0, 40 * kDegree, 100), 3.32, 0.02);
  // Higher with the sun higher and with more flux; never below the night floor.
  EXPECT_GT(CriticalFrequencyE(latitude, 0, 20 * kDegree, 100), CriticalFrequencyE(latitude, 0, 60 * kDegree, 100));
  EXPECT_GT(CriticalFrequencyE(latitude, 0, 40 * kDegree, 200), CriticalFrequencyE(latitude, 0, 40 * kDegree, 70));
  const double floor = std::pow(0.004 * (1 + 0.021 * 100) * (1 + 0.021 * 100), 0.25);
  EXPECT_NEAR(CriticalFrequencyE(latitude, 0, 150 * kDegree, 100), floor, 1e-12);
  // Continuous across the horizon and across 73 degrees.
  for (double chi : {73.0, 90.0}) {
    EXPECT_NEAR(CriticalFrequencyE(latitude, 0, (chi - 1e-6) * kDegree, 100),
                CriticalFrequencyE(latitude, 0, (chi + 1e-6) * kDegree, 100), 0.01)
        << chi;
  }
  // The secant law: a zero-length hop reflects foE itself. For a hop of d km the angle of
  // incidence i at 110 km follows from the triangle of the Earth's centre, the ground end and
  // the reflection point: sin i = R sin(theta) / L, L the slant range, theta = d / 2R.
  EXPECT_DOUBLE_EQ(BasicMufE(3, 0), 3);
  for (double d : {500.0, 2000.0}) {
    const double r = 6371, theta = d / (2 * r);
    const double slant = std::sqrt(r * r + (r + 110) * (r + 110) - 2 * r * (r + 110) * std::cos(theta));
    const double sinI = r * std::sin(theta) / slant;
    EXPECT_NEAR(BasicMufE(3, d), 3 / std::sqrt(1 - sinI * sinI), 1e-6) << d;
  }
}

TEST(BasicMuf, F2HopRunsFromFoF2PlusHalfTheGyrofrequencyToBTimesFoF2) {
  const F2HopTerms terms = ComputeF2HopTerms(3.0, 10, 3);
  EXPECT_LE(terms.dmax, kLongestF2HopKm);
  EXPECT_GT(terms.dmax, 3000);
  // At d = 0 the MUF is foF2 + fH / 2; at 3,000 km B foF2 plus what is left of fH / 2.
  EXPECT_NEAR(BasicMufF2(terms, 10, 1.4, 0), 10.7, 1e-9);
  EXPECT_NEAR(BasicMufF2(terms, 10, 1.4, 3000), terms.b * 10 + 0.7 * (1 - 3000 / terms.dmax), 1e-9);
  // Rising with the hop length, and held at dmax beyond it.
  EXPECT_LT(BasicMufF2(terms, 10, 1.4, 1000), BasicMufF2(terms, 10, 1.4, 2000));
  EXPECT_EQ(BasicMufF2(terms, 10, 1.4, 9000), BasicMufF2(terms, 10, 1.4, terms.dmax));
  // x = foF2 / foE below 2 counts as 2, and so does a foE of 0.
  EXPECT_EQ(ComputeF2HopTerms(3.0, 3, 3).b, ComputeF2HopTerms(3.0, 6, 3).b);
  EXPECT_EQ(ComputeF2HopTerms(3.0, 6, 0).b, ComputeF2HopTerms(3.0, 6, 3).b);
}

}  // namespace
