#pragma once
// FOT/MUF ratio tables: the three built-in tables (low, medium and high solar activity) and the
// lookup that interpolates one ratio from a path's mean latitude, the season and the UTC hour.
//
// Latitudes are radians, positive north; only the size of the mean latitude picks the rows, so
// both hemispheres share them. Hours are UTC.
#include <array>

// One table: 24 rows (8 latitude bands 80, 70, ..., 10 degrees in each of 3 season groups) by
// 6 columns (UTC hours 0, 4, 8, 12, 16, 20). Row 8g + r is season group g + 1 (g = 0, 1, 2) and
// latitude 90 - 10r degrees. Stored 0-based; the row and column numbers below are 1-based.
using FotRatioTable = std::array<std::array<float, 6>, 24>;

extern const FotRatioTable LowFotTable;     // sunspot number below 50
extern const FotRatioTable MediumFotTable;  // sunspot number 50 to 99
extern const FotRatioTable HighFotTable;    // sunspot number 100 and above

// The rows of one path, chosen once per path.
struct FotRows {
  int lowerRow = 8;            // row (1 ... 24) of the band latitude at or below the mean latitude
  int upperRow = 8;            // row (1 ... 24) of the band latitude at or above it
  float upperLatitude = 0.0f;  // upper band latitude, radians
  float lowerLatitude = 0.0f;  // lower band latitude, radians
  float meanLatitude = 0.0f;   // (transmitter + receiver latitude) / 2, radians, signed
};

// The table for a whole-number sunspot number: low below 50, medium below 100, high otherwise
// (a NaN sunspot number, failing both comparisons, gets the high table).
const FotRatioTable& SelectFotTable(float sunspotNumber);

// The rows for a path from transmitter latitude txLatitude to receiver latitude rxLatitude
// (radians, north positive) in month 1 ... 12. Season group: months 3, 4, 9, 10 group 2; 6, 7
// group 3; 5, 8 group 1; 1, 2, 11, 12 group 3 when txLatitude < 0, else group 1. A month outside
// 1 ... 12 uses group 1. A NaN mean latitude uses the 10-degree rows with both band latitudes
// equal, so the lookup returns plain table values; an infinite one uses the 80-degree rows.
FotRows SelectFotRows(float txLatitude, float rxLatitude, int month);

// The FOT/MUF ratio at UTC hour `hour` (a whole number 0 ... 23) for the rows of a path, read
// from `table`: interpolated in latitude within each of the two columns around the hour, then
// in time (column 1 also stands for hour 24). A finite hour outside 0 ... 24 is taken modulo 24
// and a fractional one is interpolated the same way; a NaN or infinite hour gives NaN. Rows
// outside 1 ... 24 (a hand-made FotRows) are clamped into the table.
float LookUpFotRatio(float hour, const FotRows& rows, const FotRatioTable& table);

// The straight line through (x1, y1) and (x2, y2) evaluated at x; y2 when x1 = x2.
float LinearInterpolate(float x1, float y1, float x2, float y2, float x);
