// Choice of the FOT table rows of a path: latitude band and season group.
#include <cmath>

#include "geo/angles.h"
#include "propagation/fot_tables.h"

namespace {

constexpr int kRowsPerSeasonGroup = 8;

// Row 1 ... 8 of the first season group for a band latitude of 10 ... 80 degrees.
int BandRow(float bandDegrees) { return static_cast<int>((90.0f - bandDegrees) / 10.0f); }

// Rows to add for the season group of the month: 0 (group 1), 8 (group 2) or 16 (group 3).
int SeasonGroupOffset(int month, float txLatitude) {
  switch (month) {
    case 3:
    case 4:
    case 9:
    case 10: return kRowsPerSeasonGroup;
    case 6:
    case 7: return 2 * kRowsPerSeasonGroup;
    case 1:
    case 2:
    case 11:
    case 12: return txLatitude < 0.0f ? 2 * kRowsPerSeasonGroup : 0;
    default: return 0;  // 5 and 8, and any month outside 1 ... 12
  }
}

}  // namespace

FotRows SelectFotRows(float txLatitude, float rxLatitude, int month) {
  FotRows rows;
  rows.meanLatitude = static_cast<float>((double(txLatitude) + rxLatitude) / 2.0);
  const float a = RadToDeg(std::fabs(rows.meanLatitude));

  // Band latitudes in degrees. A NaN fails every comparison and lands with "10 or less".
  float lowerDegrees = 10.0f;
  float upperDegrees = 10.0f;
  if (a >= 80.0f) {
    lowerDegrees = upperDegrees = 80.0f;
  } else if (a == 20.0f || a == 30.0f || a == 40.0f || a == 50.0f || a == 60.0f || a == 70.0f) {
    lowerDegrees = upperDegrees = a;
  } else if (a > 10.0f) {
    lowerDegrees = 10.0f * std::floor(std::floor(a) / 10.0f);
    upperDegrees = lowerDegrees + 10.0f;
  }

  const int offset = SeasonGroupOffset(month, txLatitude);
  rows.lowerRow = BandRow(lowerDegrees) + offset;
  rows.upperRow = BandRow(upperDegrees) + offset;
  rows.lowerLatitude = DegToRad(lowerDegrees);
  rows.upperLatitude = DegToRad(upperDegrees);
  return rows;
}
