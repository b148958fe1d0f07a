// The map sums. Notation: T = 15 degrees x UTC - 180 degrees is the time angle of the Fourier
// series, mu the modified dip, phi the latitude and lambda the east longitude.
#include "propagation/ccir_maps.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"

namespace {

using namespace ionosphere;

// The highest power of sin(mu) for each longitude order m = 0, 1, ... of each map.
constexpr std::array<int, 9> kF2Powers = {11, 11, 8, 4, 1, 0, 0, 0, 0};
constexpr std::array<int, 7> kM3000Powers = {6, 7, 5, 2, 1, 0, 0};

constexpr double kDegree = geo::kPi / geo::kDegreesPerHalfTurn;
constexpr double kSecondLevelSunspots = 100;  // the second coefficient set is for R12 = 100

// The largest longitude order of either map.
constexpr std::size_t kLongitudeOrders = std::max(kF2Powers.size(), kM3000Powers.size());

// cos(m lambda) and sin(m lambda) for m = 1 ... the largest order, shared by both maps.
struct LongitudeHarmonics {
  std::array<double, kLongitudeOrders> cos{}, sin{};
};

LongitudeHarmonics HarmonicsOf(double lambda) {
  LongitudeHarmonics h;
  for (std::size_t m = 1; m < kLongitudeOrders; ++m) {
    h.cos[m] = std::cos(double(m) * lambda);
    h.sin[m] = std::sin(double(m) * lambda);
  }
  return h;
}

template <std::size_t N, std::size_t Orders>
void FillPlace(std::array<double, N>& terms, const std::array<int, Orders>& powers, double sinMu, double cosPhi,
               const LongitudeHarmonics& harmonics) {
  std::size_t k = 0;
  double sinPower = 1;
  for (int l = 0; l <= powers[0]; ++l, sinPower *= sinMu) terms[k++] = sinPower;
  double cosPower = 1;
  for (std::size_t m = 1; m < Orders; ++m) {
    cosPower *= cosPhi;
    const double c = cosPower * harmonics.cos[m];
    const double s = cosPower * harmonics.sin[m];
    sinPower = 1;
    for (int l = 0; l <= powers[m]; ++l, sinPower *= sinMu) {
      terms[k++] = sinPower * c;
      terms[k++] = sinPower * s;
    }
  }
}

}  // namespace

MapPlace MapPlaceFunctions(double modifiedDip, double latitude, double eastLongitude) {
  MapPlace place;
  const double sinMu = std::sin(modifiedDip);
  const double cosPhi = std::cos(latitude);
  const LongitudeHarmonics harmonics = HarmonicsOf(eastLongitude);
  FillPlace(place.f2, kF2Powers, sinMu, cosPhi, harmonics);
  FillPlace(place.m3000, kM3000Powers, sinMu, cosPhi, harmonics);
  return place;
}

namespace {

// The time part of one map: each geographic term's coefficient sum_i U(k, i) h_i(T) at an hour.
// It does not depend on the place, so every place evaluated at that hour shares it.
void FillTimePart(IonosphereMap map, int month, int level, double utcHour, double* out) {
  const bool f2 = map == IonosphereMap::kFoF2;
  const int fourier = f2 ? kF2FourierTerms : kM3000FourierTerms;
  const int geographic = f2 ? kF2GeographicTerms : kM3000GeographicTerms;
  const std::size_t monthIndex = static_cast<std::size_t>(std::clamp(month, 1, 12) - 1);
  const float* coefficients =
      CcirCoefficients[monthIndex].data() + (f2 ? 0 : kM3000Offset) + std::clamp(level, 0, 1) * fourier * geographic;

  // sin jT and cos jT for j = 1 ... (fourier - 1) / 2.
  const double t = (15.0 * utcHour - 180.0) * kDegree;
  std::array<double, kF2FourierTerms> harmonics{};
  harmonics[0] = 1;
  for (int j = 1; 2 * j < fourier; ++j) {
    harmonics[std::size_t(2 * j - 1)] = std::sin(j * t);
    harmonics[std::size_t(2 * j)] = std::cos(j * t);
  }
  for (int k = 0; k < geographic; ++k) {
    const float* u = coefficients + k * fourier;
    double a = 0;
    for (int i = 0; i < fourier; ++i) a += double(u[i]) * harmonics[std::size_t(i)];
    out[k] = a;
  }
}

// The time parts of every month, level and whole UTC hour 0 ... 23, made once on first use
// (about a millisecond): the forecasts ask mostly at whole hours, and a grid asks the same hour
// at thousands of places.
struct WholeHourParts {
  std::array<double, kF2GeographicTerms> f2[12][2][24];
  std::array<double, kM3000GeographicTerms> m3000[12][2][24];
};

const WholeHourParts& WholeHours() {
  static const auto* const parts = [] {
    auto* made = new WholeHourParts;  // kept for the program's life; 0.6 MB
    for (int month = 1; month <= 12; ++month) {
      for (int level = 0; level < 2; ++level) {
        for (int hour = 0; hour < 24; ++hour) {
          const auto m = std::size_t(month - 1), l = std::size_t(level), h = std::size_t(hour);
          FillTimePart(IonosphereMap::kFoF2, month, level, hour, made->f2[m][l][h].data());
          FillTimePart(IonosphereMap::kM3000F2, month, level, hour, made->m3000[m][l][h].data());
        }
      }
    }
    return made;
  }();
  return *parts;
}

// The time part of one map at an hour: the shared table's at a whole hour, else made into `own`.
const double* TimePart(IonosphereMap map, int month, int level, double utcHour,
                       std::array<double, kF2GeographicTerms>& own) {
  const bool f2 = map == IonosphereMap::kFoF2;
  if (utcHour >= 0 && utcHour < 24 && utcHour == std::floor(utcHour)) {
    const auto m = std::size_t(std::clamp(month, 1, 12) - 1), l = std::size_t(std::clamp(level, 0, 1));
    const auto h = std::size_t(utcHour);
    return f2 ? WholeHours().f2[m][l][h].data() : WholeHours().m3000[m][l][h].data();
  }
  FillTimePart(map, month, level, utcHour, own.data());
  return own.data();
}

}  // namespace

double EvaluateMap(IonosphereMap map, int month, int level, const MapPlace& place, double utcHour) {
  const bool f2 = map == IonosphereMap::kFoF2;
  const int geographic = f2 ? kF2GeographicTerms : kM3000GeographicTerms;
  const double* functions = f2 ? place.f2.data() : place.m3000.data();
  std::array<double, kF2GeographicTerms> own;
  const double* time = TimePart(map, month, level, utcHour, own);
  double value = 0;
  for (int k = 0; k < geographic; ++k) value += time[k] * functions[k];
  return value;
}

F2LayerValues EvaluateF2Layer(const MapPlace& place, int month, double sunspotNumber, double utcHour) {
  const double weight = std::clamp(sunspotNumber, 0.0, kSaturationSunspotNumber) / kSecondLevelSunspots;
  std::array<double, kF2GeographicTerms> own[4];
  const double* f2Low = TimePart(IonosphereMap::kFoF2, month, 0, utcHour, own[0]);
  const double* f2High = TimePart(IonosphereMap::kFoF2, month, 1, utcHour, own[1]);
  const double* m3000Low = TimePart(IonosphereMap::kM3000F2, month, 0, utcHour, own[2]);
  const double* m3000High = TimePart(IonosphereMap::kM3000F2, month, 1, utcHour, own[3]);
  // The four sums of EvaluateMap side by side, each in its own order: the same values, but the
  // processor works on four independent sums at once.
  double f2LowSum = 0, f2HighSum = 0, m3000LowSum = 0, m3000HighSum = 0;
  for (std::size_t k = 0; k < std::size_t(kM3000GeographicTerms); ++k) {
    f2LowSum += f2Low[k] * place.f2[k];
    f2HighSum += f2High[k] * place.f2[k];
    m3000LowSum += m3000Low[k] * place.m3000[k];
    m3000HighSum += m3000High[k] * place.m3000[k];
  }
  for (std::size_t k = std::size_t(kM3000GeographicTerms); k < std::size_t(kF2GeographicTerms); ++k) {
    f2LowSum += f2Low[k] * place.f2[k];
    f2HighSum += f2High[k] * place.f2[k];
  }
  F2LayerValues values;
  values.foF2 = f2LowSum + (f2HighSum - f2LowSum) * weight;
  values.m3000 = m3000LowSum + (m3000HighSum - m3000LowSum) * weight;
  return values;
}
