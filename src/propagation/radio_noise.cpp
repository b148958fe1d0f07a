// P.372's atmospheric, man-made and galactic noise.
#include "propagation/radio_noise.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geo/geo_constants.h"
#include "propagation/ionosphere_tables.h"

namespace {

constexpr double kPi = geo::kPi;  // the program's own decimal value
constexpr int kLatitudeTerms = 29;
constexpr int kLongitudeTerms = 15;  // sine terms; the 16th row is the constant
constexpr int kTimeBlocks = 6;

const std::array<float, ionosphere::kNoiseNumbersPerMonth>& Month(int month) {
  const int index = month < 1 ? 0 : (month > 12 ? 11 : month - 1);
  return ionosphere::kNoiseCoefficients[std::size_t(index)];
}

double Fakp(int month, int block, int longitudeTerm, int latitudeTerm) {
  return Month(
      month)[std::size_t(ionosphere::kNoiseFakpOffset + (block * 16 + longitudeTerm) * kLatitudeTerms + latitudeTerm)];
}

double Fam(int month, int curve, int term) {
  return Month(month)[std::size_t(ionosphere::kNoiseFamOffset + curve * 14 + term)];
}

double Dud(int month, int quantity, int curve, int power) {
  return Month(month)[std::size_t(ionosphere::kNoiseDudOffset + (quantity * 12 + curve) * 5 + power)];
}

double Power(double db) { return std::pow(10.0, db / 10); }
double Db(double power) { return 10 * std::log10(power); }

struct ManMadeLine {
  double c, d, upper, lower;
};

// P.372 Table 1 (c, d) and Table 2 (deciles); quiet rural takes the rural deciles.
ManMadeLine LineOf(NoiseEnvironment environment) {
  switch (environment) {
    case NoiseEnvironment::kCity: return {76.8, 27.7, 11.0, 6.7};
    case NoiseEnvironment::kResidential: return {72.5, 27.7, 10.6, 5.3};
    case NoiseEnvironment::kRural: return {67.2, 27.7, 9.2, 4.6};
    case NoiseEnvironment::kQuiet: return {53.6, 28.6, 9.2, 4.6};
  }
  return {72.5, 27.7, 10.6, 5.3};
}

}  // namespace

std::string NoiseEnvironmentName(NoiseEnvironment environment) {
  switch (environment) {
    case NoiseEnvironment::kCity: return "city";
    case NoiseEnvironment::kResidential: return "residential";
    case NoiseEnvironment::kRural: return "rural";
    case NoiseEnvironment::kQuiet: return "quiet";
  }
  return "residential";
}

bool ReadNoiseEnvironment(const std::string& name, NoiseEnvironment& environment) {
  for (NoiseEnvironment each :
       {NoiseEnvironment::kCity, NoiseEnvironment::kResidential, NoiseEnvironment::kRural, NoiseEnvironment::kQuiet}) {
    if (name == NoiseEnvironmentName(each)) {
      environment = each;
      return true;
    }
  }
  return false;
}

namespace {

// The sines of a place's double Fourier series; they do not change with the month or block.
struct NoiseSeriesSines {
  std::array<double, kLongitudeTerms> longitude{};
  std::array<double, kLatitudeTerms> latitude{};
  double fromSouth = 0;
};

NoiseSeriesSines NoiseSeriesSinesAt(double latitude, double eastLongitude) {
  // Longitude series in half the east longitude (0 ... pi), latitude series in the colatitude
  // counted from the south pole (0 ... pi).
  double halfLongitude = std::fmod(eastLongitude, 2 * kPi);
  if (halfLongitude < 0) halfLongitude += 2 * kPi;
  halfLongitude /= 2;
  NoiseSeriesSines sines;
  sines.fromSouth = latitude + kPi / 2;
  for (int k = 0; k < kLongitudeTerms; ++k) sines.longitude[std::size_t(k)] = std::sin((k + 1) * halfLongitude);
  for (int j = 0; j < kLatitudeTerms; ++j) sines.latitude[std::size_t(j)] = std::sin((j + 1) * sines.fromSouth);
  return sines;
}

double NoiseSeries(int month, int timeBlock, const NoiseSeriesSines& sines) {
  double sum = 0;
  for (int j = 0; j < kLatitudeTerms; ++j) {
    double z = Fakp(month, timeBlock, kLongitudeTerms, j);
    for (int k = 0; k < kLongitudeTerms; ++k) z += sines.longitude[std::size_t(k)] * Fakp(month, timeBlock, k, j);
    sum += sines.latitude[std::size_t(j)] * z;
  }
  const auto& coefficients = Month(month);
  const double a = coefficients[std::size_t(ionosphere::kNoiseFakabpOffset + timeBlock * 2)];
  const double b = coefficients[std::size_t(ionosphere::kNoiseFakabpOffset + timeBlock * 2 + 1)];
  return sum + a + b * sines.fromSouth;
}

}  // namespace

double AtmosphericNoiseAt1Mhz(int month, int timeBlock, double latitude, double eastLongitude) {
  return NoiseSeries(month, timeBlock, NoiseSeriesSinesAt(latitude, eastLongitude));
}

void AtmosphericNoiseAt1MhzOfBlocks(int month, double latitude, double eastLongitude, double (&blockAt1Mhz)[6]) {
  const NoiseSeriesSines sines = NoiseSeriesSinesAt(latitude, eastLongitude);
  for (int block = 0; block < kTimeBlocks; ++block) blockAt1Mhz[block] = NoiseSeries(month, block, sines);
}

NoiseFigure AtmosphericNoiseOfBlock(int month, int timeBlock, bool southern, double fa1Mhz, double frequency) {
  const int curve = timeBlock + (southern ? kTimeBlocks : 0);
  // Two polynomials of 7 terms in u = (8 * 2^log10(f) - 11) / 4 (u = -0.75 at 1 MHz), scaled so
  // that the curve passes through the noise at 1 MHz.
  const auto polynomials = [&](double u, double& pz, double& px) {
    pz = 0;
    px = 0;
    for (int j = 0; j < 7; ++j) {
      pz = pz * u + Fam(month, curve, j);
      px = px * u + Fam(month, curve, j + 7);
    }
  };
  double pz1 = 0, px1 = 0, pz = 0, px = 0;
  polynomials(-0.75, pz1, px1);
  polynomials((8 * std::pow(2.0, std::log10(frequency)) - 11) / 4, pz, px);
  const double scale = fa1Mhz * (2 - pz1) - px1;
  NoiseFigure noise;
  noise.median = scale * pz + px;
  const double x = std::log10(std::min(frequency, 20.0));
  const auto decile = [&](int quantity) {
    double y = 0;
    for (int k = 0; k < 5; ++k) y = y * x + Dud(month, quantity, curve, k);
    return y;
  };
  noise.upper = decile(0);
  noise.lower = decile(1);
  return noise;
}

NoiseFigure AtmosphericNoise(int month, const double (&blockAt1Mhz)[6], bool southern, double localHour,
                             double frequency) {
  double hour = std::fmod(localHour, 24.0);
  if (hour < 0) hour += 24;
  // Block b covers 4b ... 4b + 4 h, its middle at 4b + 2.
  const double position = (hour - 2) / 4;
  const int before = int(std::floor(position));
  const double share = position - before;
  const int first = (before + kTimeBlocks) % kTimeBlocks;
  const int second = (first + 1) % kTimeBlocks;
  const NoiseFigure a = AtmosphericNoiseOfBlock(month, first, southern, blockAt1Mhz[first], frequency);
  const NoiseFigure b = AtmosphericNoiseOfBlock(month, second, southern, blockAt1Mhz[second], frequency);
  const auto blend = [share](double x, double y) {
    const double px = Power(x);
    return Db(px + (Power(y) - px) * share);
  };
  return {blend(a.median, b.median), blend(a.upper, b.upper), blend(a.lower, b.lower)};
}

NoiseFigure ManMadeNoise(NoiseEnvironment environment, double frequency) {
  const ManMadeLine line = LineOf(environment);
  return {line.c - line.d * std::log10(frequency), line.upper, line.lower};
}

NoiseFigure GalacticNoise(double frequency) { return {52 - 23 * std::log10(frequency), 2, 2}; }

NoiseFigure CombineNoise(const NoiseFigure& a, const NoiseFigure& b, const NoiseFigure& c) {
  const double median = Db(Power(a.median) + Power(b.median) + Power(c.median));
  const double upper = Db(Power(a.median + a.upper) + Power(b.median + b.upper) + Power(c.median + c.upper));
  const double lower = Db(Power(a.median - a.lower) + Power(b.median - b.lower) + Power(c.median - c.lower));
  return {median, upper - median, median - lower};
}
