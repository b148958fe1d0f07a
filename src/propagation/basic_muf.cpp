// The basic MUF of an F2 hop. Notation: x = foF2 / foE, M = M(3000)F2, Z = 1 - 2d / dmax and
// C(d) the distance polynomial in Z, which runs from 0 at d = 0 to 1 at d = dmax.
#include "propagation/basic_muf.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLowestRatio = 2;  // x below 2 counts as 2

double DistanceFactor(double hopKm, double dmax) {
  const double z = 1 - 2 * hopKm / dmax;
  const double z2 = z * z;
  return 0.74 - 0.591 * z - 0.424 * z2 - 0.090 * z2 * z + 0.088 * z2 * z2 + 0.181 * z2 * z2 * z + 0.096 * z2 * z2 * z2;
}

}  // namespace

F2HopTerms ComputeF2HopTerms(double m3000, double foF2, double foE) {
  const double x = foE > 0 ? std::max(foF2 / foE, kLowestRatio) : kLowestRatio;
  F2HopTerms terms;
  terms.b = m3000 - 0.124 + (m3000 * m3000 - 4) * (0.0215 + 0.005 * std::sin(7.854 / x - 1.9635));
  const double x2 = x * x;
  terms.dmax =
      std::min(4780 + (12610 + 2140 / x2 - 49720 / (x2 * x2) + 688900 / (x2 * x2 * x2)) * (1 / terms.b - 0.303),
               kLongestF2HopKm);
  return terms;
}

double BasicMufF2(const F2HopTerms& terms, double foF2, double gyrofrequency, double hopKm) {
  const double d = std::clamp(hopKm, 0.0, terms.dmax);
  const double ratio = DistanceFactor(d, terms.dmax) / DistanceFactor(3000, terms.dmax);
  return (1 + ratio * (terms.b - 1)) * foF2 + gyrofrequency / 2 * (1 - d / terms.dmax);
}
