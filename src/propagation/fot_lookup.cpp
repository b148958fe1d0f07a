// Interpolation of one FOT/MUF ratio in latitude and in time.
#include <algorithm>
#include <cmath>
#include <limits>

#include "propagation/fot_tables.h"

namespace {

constexpr int kColumnCount = 6;
constexpr float kHoursPerColumn = 4.0f;
constexpr double kHoursPerDay = 24.0;

// Index 0 ... 23 of a 1-based row number, kept inside the table.
int RowIndex(int row) { return std::clamp(row, 1, 24) - 1; }

// The ratio of one column, interpolated between the path's two band latitudes.
float ColumnRatio(const FotRows& rows, const FotRatioTable& table, int column) {
  return LinearInterpolate(rows.upperLatitude, table[RowIndex(rows.upperRow)][column], rows.lowerLatitude,
                           table[RowIndex(rows.lowerRow)][column], std::fabs(rows.meanLatitude));
}

}  // namespace

float LinearInterpolate(float x1, float y1, float x2, float y2, float x) {
  if (x1 == x2) return y2;
  const double span = double(x1) - double(x2);
  return static_cast<float>(double(y2) * (double(x1) - x) / span + double(y1) * (double(x) - x2) / span);
}

float LookUpFotRatio(float hour, const FotRows& rows, const FotRatioTable& table) {
  if (!std::isfinite(hour)) return std::numeric_limits<float>::quiet_NaN();
  double h = hour;
  if (h < 0.0 || h >= kHoursPerDay) h -= kHoursPerDay * std::floor(h / kHoursPerDay);
  if (h < 0.0 || h >= kHoursPerDay) h = 0.0;  // rounding at the ends of the wrap
  const float wrappedHour = static_cast<float>(h);

  // Columns around the hour: the earlier one at or before it, the later one after it
  // (the same column on a whole multiple of 4 hours; column 1 again, as hour 24, after 20 h).
  const int earlier = std::min(static_cast<int>(wrappedHour / kHoursPerColumn), kColumnCount - 1);
  const float earlierHour = kHoursPerColumn * static_cast<float>(earlier);
  int later = earlier;
  float laterHour = earlierHour;
  if (wrappedHour != earlierHour) {
    later = (earlier + 1) % kColumnCount;
    laterHour = earlierHour + kHoursPerColumn;
  }
  return LinearInterpolate(laterHour, ColumnRatio(rows, table, later), earlierHour, ColumnRatio(rows, table, earlier),
                           wrappedHour);
}
