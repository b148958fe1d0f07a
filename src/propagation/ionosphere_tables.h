#pragma once
// The data of the second forecast model, built into the program from data/ionosphere (see its
// README for the source and terms): the CCIR numerical maps of foF2 and M(3000)F2 for every
// month, the geomagnetic field model with its yearly change, and the maps' own field model. Nothing is read at run
// time.
#include <array>

namespace ionosphere {

// One month of CCIR coefficients: the foF2 map (kF2FourierTerms x kF2GeographicTerms x 2),
// then the M(3000)F2 map (kM3000FourierTerms x kM3000GeographicTerms x 2). Within each map the
// Fourier term runs fastest, then the geographic function, then the solar level (first the set
// for a 12-month sunspot number of 0, then that for 100).
inline constexpr int kF2FourierTerms = 13;  // U0, then sin jT and cos jT for j = 1 ... 6
inline constexpr int kF2GeographicTerms = 76;
inline constexpr int kM3000FourierTerms = 9;  // U0, then sin jT and cos jT for j = 1 ... 4
inline constexpr int kM3000GeographicTerms = 49;
inline constexpr int kSolarLevels = 2;
inline constexpr int kM3000Offset = kF2FourierTerms * kF2GeographicTerms * kSolarLevels;  // 1976
inline constexpr int kCcirNumbersPerMonth = kM3000Offset + kM3000FourierTerms * kM3000GeographicTerms * kSolarLevels;

// Index 0 is January.
extern const std::array<std::array<float, kCcirNumbersPerMonth>, 12> CcirCoefficients;

// The field model: Schmidt semi-normalised Gauss coefficients in nT to degree 13, in the
// order n = 1 ... 13, m = 0 ... n, g(n, m) then h(n, m) when m > 0; the yearly change in nT a
// year in the same order (zero beyond degree 8).
// Index of g(n, m) in either field model's list; h(n, m) follows it when m > 0.
inline constexpr int FieldCoefficientIndex(int n, int m) { return n * n - 1 + (m == 0 ? 0 : 2 * m - 1); }

inline constexpr int kFieldDegree = 13;
inline constexpr int kFieldCoefficients = kFieldDegree * (kFieldDegree + 2);
extern const double FieldReferenceRadius;   // km
extern const double FieldEpoch;             // decimal year of the main field
extern const double FieldChangeValidUntil;  // decimal year the yearly change is given up to
extern const std::array<double, kFieldCoefficients> FieldMain;
extern const std::array<double, kFieldCoefficients> FieldYearlyChange;

// The field model the CCIR maps were made with (ITU-R P.1239 section 2): Gauss coefficients in
// gauss to degree 6 for the Gauss-normalised Legendre functions, in the same order as above.
inline constexpr int kCcirFieldDegree = 6;
inline constexpr int kCcirFieldCoefficients = kCcirFieldDegree * (kCcirFieldDegree + 2);
extern const std::array<double, kCcirFieldCoefficients> kCcirFieldGauss;

// The atmospheric radio-noise coefficients of ITU-R P.372 for each month (index 0 is January),
// as the Recommendation's programs hold them, one after another:
// fakp (6 time blocks x 16 longitude terms x 29 latitude terms, the latitude term fastest): the
// noise at 1 MHz as a double Fourier series of the place; fakabp (6 x 2): its straight-line
// term in latitude; dud (5 quantities x 12 time blocks x 5 powers): the upper and lower
// deciles and their spreads by frequency, blocks 7 ... 12 for the southern hemisphere; fam
// (12 time blocks x 14): the frequency dependence, two polynomials of 7 terms.
inline constexpr int kNoiseFakpOffset = 0;
inline constexpr int kNoiseFakabpOffset = 29 * 16 * 6;
inline constexpr int kNoiseDudOffset = kNoiseFakabpOffset + 2 * 6;
inline constexpr int kNoiseFamOffset = kNoiseDudOffset + 5 * 12 * 5;
inline constexpr int kNoiseNumbersPerMonth = kNoiseFamOffset + 14 * 12;
extern const std::array<std::array<float, kNoiseNumbersPerMonth>, 12> kNoiseCoefficients;

}  // namespace ionosphere
