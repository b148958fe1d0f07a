#include "propagation/auroral_loss.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"
#include "propagation/propagation_constants.h"

namespace {

constexpr double kDegree = geo::kPi / 180;
constexpr double kLongHopKm = 2500;
constexpr double kLowestLatitude = 42.5;  // degrees geomagnetic: no loss below

// Lh by hop length (up to 2,500 km, longer), season (winter, equinox, summer), geomagnetic
// latitude (77.5 degrees and more, then bands of 5 degrees down to 42.5) and mid-path local time
// (01-04, 04-07, ... 22-01 h), dB (ITU-R P.533 Table 2).
// clang-format off
constexpr double kLh[2][3][8][8] = {
    {{{2.0, 6.6, 6.2, 1.5, 0.5, 1.4, 1.5, 1.0}, {3.4, 8.3, 8.6, 0.9, 0.5, 2.5, 3.0, 3.0},
      {6.2, 15.6, 12.8, 2.3, 1.5, 4.6, 7.0, 5.0}, {7.0, 16.0, 14.0, 3.6, 2.0, 6.8, 9.8, 6.6},
      {2.0, 4.5, 6.6, 1.4, 0.8, 2.7, 3.0, 2.0}, {1.3, 1.0, 3.2, 0.3, 0.4, 1.8, 2.3, 0.9},
      {0.9, 0.6, 2.2, 0.2, 0.2, 1.2, 1.5, 0.6}, {0.4, 0.3, 1.1, 0.1, 0.1, 0.6, 0.7, 0.3}},
     {{1.4, 2.5, 7.4, 3.8, 1.0, 2.4, 2.4, 3.3}, {3.3, 11.0, 11.6, 5.1, 2.6, 4.0, 6.0, 7.0},
      {6.5, 12.0, 21.4, 8.5, 4.8, 6.0, 10.0, 13.7}, {6.7, 11.2, 17.0, 9.0, 7.2, 9.0, 10.9, 15.0},
      {2.4, 4.4, 7.5, 5.0, 2.6, 4.8, 5.5, 6.1}, {1.7, 2.0, 5.0, 3.0, 2.2, 4.0, 3.0, 4.0},
      {1.1, 1.3, 3.3, 2.0, 1.4, 2.6, 2.0, 2.6}, {0.5, 0.6, 1.6, 1.0, 0.7, 1.3, 1.0, 1.3}},
     {{2.2, 2.7, 1.2, 2.3, 2.2, 3.8, 4.2, 3.8}, {2.4, 3.0, 2.8, 3.0, 2.7, 4.2, 4.8, 4.5},
      {4.9, 4.2, 6.2, 4.5, 3.8, 5.4, 7.7, 7.2}, {6.5, 4.8, 9.0, 6.0, 4.8, 9.1, 9.5, 8.9},
      {3.2, 2.7, 4.0, 3.0, 3.0, 6.5, 6.7, 5.0}, {2.5, 1.8, 2.4, 2.3, 2.6, 5.0, 4.6, 4.0},
      {1.6, 1.2, 1.6, 1.5, 1.7, 3.3, 3.1, 2.6}, {0.8, 0.6, 0.8, 0.7, 0.8, 1.6, 1.5, 1.3}}},
    {{{1.5, 2.7, 2.5, 0.8, 0.0, 0.9, 0.8, 1.6}, {2.5, 4.5, 4.3, 0.8, 0.3, 1.6, 2.0, 4.8},
      {5.5, 5.0, 7.0, 1.9, 0.5, 3.0, 4.5, 9.6}, {5.3, 7.0, 5.9, 2.0, 0.7, 4.0, 4.5, 10.0},
      {1.6, 2.4, 2.7, 0.6, 0.4, 1.7, 1.8, 3.5}, {0.9, 1.0, 1.3, 0.1, 0.1, 1.0, 1.5, 1.4},
      {0.6, 0.6, 0.8, 0.1, 0.1, 0.6, 1.0, 0.5}, {0.3, 0.3, 0.4, 0.0, 0.0, 0.3, 0.5, 0.4}},
     {{1.0, 1.2, 2.7, 3.0, 0.6, 2.0, 2.3, 1.6}, {1.8, 2.9, 4.1, 5.7, 1.5, 3.2, 5.6, 3.6},
      {3.7, 5.6, 7.7, 8.1, 3.5, 5.0, 9.5, 7.3}, {3.9, 5.2, 7.6, 9.0, 5.0, 7.5, 10.0, 7.9},
      {1.4, 2.0, 3.2, 3.8, 1.8, 4.0, 5.4, 3.4}, {0.9, 0.9, 1.8, 2.0, 1.3, 3.1, 2.7, 2.0},
      {0.6, 0.6, 1.2, 1.3, 0.8, 2.0, 1.8, 1.3}, {0.3, 0.3, 0.6, 0.6, 0.4, 1.0, 0.9, 0.6}},
     {{1.9, 3.8, 2.2, 1.1, 2.1, 1.2, 2.3, 2.4}, {1.9, 4.6, 2.9, 1.3, 2.2, 1.3, 2.8, 2.7},
      {4.4, 6.3, 5.9, 1.9, 3.3, 1.7, 4.4, 4.5}, {5.5, 8.5, 7.6, 2.6, 4.2, 3.2, 5.5, 5.7},
      {2.8, 3.8, 3.7, 1.4, 2.7, 1.6, 4.5, 3.2}, {2.2, 2.4, 2.2, 1.0, 2.2, 1.2, 4.4, 2.5},
      {1.4, 1.6, 1.4, 0.6, 1.4, 0.8, 2.9, 1.6}, {0.7, 0.8, 0.7, 0.3, 0.7, 0.4, 1.4, 0.8}}}};
// clang-format on

// 0 winter, 1 equinox, 2 summer, by the hemisphere's own seasons.
int SeasonOf(double latitude, int month) {
  const int m = std::clamp(month, 1, 12);
  const int northern = (m == 12 || m <= 2) ? 0 : (m >= 6 && m <= 8) ? 2 : 1;
  return latitude >= 0 ? northern : 2 - northern;
}

}  // namespace

double GeomagneticLatitudeOf(double latitude, double westLongitude) {
  const double sine = std::sin(latitude) * double(propagation::kPoleLatitudeSine) +
                      std::cos(latitude) * double(propagation::kPoleLatitudeCosine) *
                          std::cos(westLongitude - double(propagation::kPoleLongitude));
  return std::asin(std::clamp(sine, -1.0, 1.0));
}

double AuroralLossDb(double geomagneticLatitude, double latitude, int month, double localHour, double hopKm) {
  const double degrees = std::fabs(geomagneticLatitude) / kDegree;
  if (!(degrees >= kLowestLatitude)) return 0;
  const auto& table = kLh[hopKm > kLongHopKm ? 1 : 0][SeasonOf(latitude, month)];
  // Between the middles of the table's cells the loss runs straight, in latitude (rows at 80,
  // 75, ... 45 degrees, held beyond the first and the last) and in the hour (columns at 02:30,
  // 05:30, ... 23:30, round the clock), so that a point on a cell's edge does not jump.
  const double rowPosition = std::clamp((80 - degrees) / 5, 0.0, 7.0);
  const int row = std::min(int(rowPosition), 6);
  const double rowShare = rowPosition - row;
  double hour = std::fmod(localHour, 24.0);
  if (hour < 0) hour += 24;
  const double columnPosition = std::fmod(hour - 2.5 + 24, 24.0) / 3;
  const int column = int(columnPosition) % 8;
  const int next = (column + 1) % 8;
  const double columnShare = columnPosition - int(columnPosition);
  const auto along = [&](int r) { return table[r][column] + (table[r][next] - table[r][column]) * columnShare; };
  return along(row) + (along(row + 1) - along(row)) * rowShare;
}
