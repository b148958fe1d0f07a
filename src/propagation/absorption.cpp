// P.533's absorption terms. The tables are the Recommendation's figures as the ITU-R Study
// Group 3's programs tabulate them (public; see data/ionosphere/README.md).
#include "propagation/absorption.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"

namespace {

constexpr double kDegree = geo::kPi / 180;

// ATnoon by |latitude| 0, 2.5, ... 70 degrees, for the month groups of kNoonGroupOfMonth.
// clang-format off
constexpr double kNoonAbsorption[9][29] = {
    {323.9, 297.5, 274.5, 256.4, 244.2, 235.0, 229.5, 226.1, 226.8, 229.0, 232.5, 237.0, 243.4, 249.9, 258.1,
     267.5, 277.5, 283.3, 283.2, 273.1, 257.0, 232.1, 201.4, 171.5, 146.0, 123.0, 103.1, 83.0, 66.6},
    {312.1, 285.1, 263.1, 251.8, 249.5, 250.9, 254.5, 260.3, 266.7, 272.3, 277.8, 280.3, 283.9, 284.5, 284.4,
     283.0, 278.6, 273.0, 265.7, 256.3, 244.8, 232.0, 218.1, 204.5, 189.9, 172.3, 155.3, 135.5, 116.2},
    {347.7, 321.9, 302.5, 293.8, 291.4, 289.3, 292.1, 296.6, 304.3, 313.0, 321.7, 333.8, 342.6, 349.6, 355.2,
     355.6, 352.2, 341.7, 327.3, 308.4, 286.0, 265.0, 244.1, 223.8, 202.8, 181.8, 160.8, 141.6, 123.4},
    {338.0, 313.2, 297.0, 290.2, 292.1, 299.4, 308.0, 320.4, 331.6, 340.7, 347.8, 353.8, 357.0, 360.0, 359.8,
     358.3, 355.8, 350.8, 344.5, 332.7, 316.4, 292.5, 266.1, 236.4, 214.0, 193.8, 177.5, 165.0, 155.9},
    {328.1, 303.8, 287.7, 282.5, 284.4, 289.4, 294.8, 303.6, 312.9, 322.7, 332.3, 343.8, 350.6, 358.7, 364.3,
     365.8, 362.4, 356.0, 346.7, 333.0, 318.8, 299.7, 282.1, 260.5, 240.5, 220.6, 203.9, 186.3, 173.0},
    {305.1, 288.5, 275.2, 273.7, 278.6, 288.9, 302.5, 319.3, 333.6, 346.3, 356.3, 364.7, 371.7, 373.6, 374.2,
     373.1, 370.5, 365.1, 358.5, 347.7, 335.0, 320.3, 299.1, 276.6, 253.2, 230.7, 214.0, 196.6, 185.3},
    {345.4, 319.4, 298.7, 290.1, 290.0, 291.8, 296.3, 302.9, 312.1, 320.1, 327.8, 334.1, 340.2, 343.3, 345.7,
     346.5, 345.3, 341.1, 334.5, 321.7, 304.2, 286.8, 265.9, 244.8, 224.1, 204.5, 183.6, 164.1, 145.2},
    {341.9, 314.8, 295.3, 277.9, 265.0, 258.2, 254.4, 255.8, 257.3, 262.9, 268.5, 279.0, 287.5, 295.2, 299.6,
     300.2, 298.9, 291.5, 279.0, 262.6, 245.7, 227.0, 203.6, 182.3, 163.2, 147.1, 133.9, 119.9, 110.8},
    {318.8, 293.3, 268.3, 251.7, 240.4, 233.1, 229.4, 228.8, 230.5, 235.5, 239.7, 242.6, 245.4, 247.5, 248.9,
     249.9, 248.5, 244.4, 237.3, 225.6, 213.5, 195.2, 172.7, 151.3, 131.1, 113.1, 100.1, 89.0, 80.0}};
// clang-format on
constexpr int kNoonGroupOfMonth[12] = {0, 1, 2, 3, 4, 5, 5, 4, 6, 7, 8, 0};

// p as a polynomial of 7 terms in the modified dip, scaled to -1 ... 1 on each side of a
// breakpoint (kExponentBreak, degrees, by month), for the months January ... December.
constexpr double kExponentBreak[12] = {30.0, 30.0, 30.0, 27.5, 32.5, 35.0, 37.5, 35.0, 32.5, 30.0, 30.0, 30.0};
// clang-format off
constexpr double kExponent[12][2][7] = {
    {{1.510, -0.353, -0.090, 0.191, 0.133, -0.067, -0.053}, {1.400, -0.365, -1.212, -0.049, 1.187, 0.119, -0.400}},
    {{1.490, -0.348, -0.055, 0.164, 0.160, -0.041, -0.080}, {1.450, -0.119, -0.913, -0.640, 0.347, 0.458, 0.107}},
    {{1.520, -0.410, -0.138, 0.308, 0.267, -0.113, -0.133}, {1.500, -0.492, -0.958, 0.216, 0.267, -0.029, 0.187}},
    {{1.580, -0.129, -0.228, -0.192, 0.200, 0.116, -0.027}, {1.530, -0.468, -1.312, 0.096, 0.973, 0.057, -0.187}},
    {{1.590, 0.002, -0.102, -0.579, -0.467, 0.522, 0.613}, {1.490, -0.937, -1.622, 1.365, 1.720, -0.873, -0.453}},
    {{1.600, -0.060, -0.175, -0.037, 0.147, -0.008, -0.027}, {1.460, -0.881, -1.595, 0.901, 2.133, -0.395, -0.933}},
    {{1.60, -0.030, -0.135, -0.137, 0.053, 0.072, 0.027}, {1.43, -0.902, -1.667, 0.905, 2.480, -0.383, -1.173}},
    {{1.59, -0.032, -0.083, -0.119, 0.000, 0.031, 0.053}, {1.46, -0.831, -1.653, 0.708, 2.320, -0.257, -1.067}},
    {{1.59, -0.060, -0.180, -0.181, 0.267, 0.081, -0.107}, {1.51, -0.809, -1.740, 0.750, 2.240, -0.301, -0.960}},
    {{1.57, -0.189, -0.207, -0.005, 0.293, 0.004, -0.107}, {1.52, -0.433, -1.015, -0.017, 0.440, 0.115, 0.080}},
    {{1.55, -0.292, -0.275, 0.093, 0.427, -0.026, -0.187}, {1.44, -0.279, -0.770, -0.266, 0.053, 0.245, 0.267}},
    {{1.51, -0.347, -0.082, 0.160, 0.093, -0.048, -0.027}, {1.40, -0.355, -1.212, -0.102, 1.187, 0.172, -0.400}}};
// clang-format on

int SeasonalMonthIndex(double latitude, int month) {
  const int index = std::clamp(month, 1, 12) - 1;
  return latitude < 0 ? (index + 6) % 12 : index;
}

double Polynomial(const double (&terms)[7], double x) {
  double sum = 0;
  for (int i = 6; i >= 0; --i) sum = sum * x + terms[i];
  return sum;
}

}  // namespace

double AbsorptionFactorAtNoon(double latitude, int month) {
  const double steps = std::min(std::fabs(latitude) / kDegree, 69.99) / 2.5;
  const int below = int(steps);
  const double share = steps - below;
  const double(&row)[29] = kNoonAbsorption[kNoonGroupOfMonth[SeasonalMonthIndex(latitude, month)]];
  return row[below] * (1 - share) + row[below + 1] * share;
}

double DiurnalAbsorptionExponent(double modifiedDip, double latitude, int month) {
  const int index = SeasonalMonthIndex(latitude, month);
  const double dip = std::min(std::fabs(modifiedDip), 70 * kDegree);
  const double breakpoint = kExponentBreak[index] * kDegree;
  if (dip > breakpoint) {
    return Polynomial(kExponent[index][1], -1 + 2 * (dip - breakpoint) / (70 * kDegree - breakpoint));
  }
  return Polynomial(kExponent[index][0], -1 + 2 * dip / breakpoint);
}

double ZenithAbsorptionFactor(double zenithAngle, double exponent) {
  const double chi = std::min(std::fabs(zenithAngle), 102 * kDegree);
  const double c = std::cos(0.881 * chi);
  return std::max(c > 0 ? std::pow(c, exponent) : 0.0, 0.02);
}

double PenetrationFactor(double ratio) {
  double phi = 0;
  if (ratio < 0) {
    phi = 0;
  } else if (ratio <= 1) {
    const double x = (ratio - 0.475) / 0.475;
    phi = std::min((((((-0.093 * x + 0.04) * x + 0.127) * x - 0.027) * x + 0.044) * x + 0.159) * x + 0.225, 0.53);
  } else if (ratio <= 2.2) {
    const double x = (ratio - 1.65) / 0.55;
    phi = std::min((((((0.043 * x - 0.07) * x - 0.027) * x + 0.034) * x + 0.054) * x - 0.049) * x + 0.375, 0.53);
  } else if (ratio <= 10) {
    phi = 0.34 + (10 - ratio) * 0.02 / 7.8;
  } else {
    phi = 0.34;
  }
  return phi / 0.34;
}
