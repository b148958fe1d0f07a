#pragma once
// The F2-layer basic MUF of one hop (ITU-R P.1240): from foF2, M(3000)F2, foE and the
// gyrofrequency at a control point. Frequencies MHz, distances km.

struct F2HopTerms {
  double b = 0;     // B, the factor that takes foF2 to the MUF of a 3,000 km hop
  double dmax = 0;  // the longest hop the layer supports, km, at most 4,000
};

// B and dmax from M(3000)F2 and x = foF2 / foE (taken as 2 when smaller).
F2HopTerms ComputeF2HopTerms(double m3000, double foF2, double foE);

// The F2 basic MUF of a hop of hopKm kilometres (0 ... dmax; a longer hop counts as dmax):
// [1 + (C(d) / C(3000)) (B - 1)] foF2 + (fH / 2)(1 - d / dmax).
double BasicMufF2(const F2HopTerms& terms, double foF2, double gyrofrequency, double hopKm);

// The longest F2 hop in any case, km.
inline constexpr double kLongestF2HopKm = 4000;
