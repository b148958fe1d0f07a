#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geo/angles.h"
#include "propagation/fot_tables.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

float Rad(float degrees) { return DegToRad(degrees); }

// Worked lookups: a path at 45 degrees, interpolated both in latitude and in time.
TEST(FotRatio, WorkedLookups) {
  struct Case {
    float txDegrees, rxDegrees;
    int month;
    float hour;
    int lowerRow, upperRow;
    float ratio;
  };
  const Case cases[] = {
      {45, 45, 1, 14, 5, 4, 0.87f},        // 0.885 at 12 h, 0.855 at 16 h
      {-45, -45, 7, 22, 21, 20, 0.8175f},  // 0.84 at 20 h, 0.795 at 24 h (column 1)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.txDegrees);
    const FotRows rows = SelectFotRows(Rad(c.txDegrees), Rad(c.rxDegrees), c.month);
    EXPECT_EQ(rows.lowerRow, c.lowerRow);
    EXPECT_EQ(rows.upperRow, c.upperRow);
    EXPECT_NEAR(LookUpFotRatio(c.hour, rows, HighFotTable), c.ratio, 2e-6);
  }
}

TEST(FotRatio, RowsFollowLatitudeBandAndSeason) {
  struct Case {
    float txDegrees, rxDegrees;
    int month;
    int lowerRow, upperRow;
    float lowerDegrees, upperDegrees;
  };
  const Case cases[] = {
      {85, 89, 5, 1, 1, 80, 80},                                   // 80 or more: one row
      {70, 81, 8, 2, 1, 70, 80},                                   // mean 75.5
      {12, 13, 1, 8, 7, 10, 20},                                   // mean 12.5, January in the north: group 1
      {-12, -13, 1, 24, 23, 10, 20},                               // January with the transmitter south: group 3
      {-12, 37, 2, 24, 23, 10, 20},                                // mean 12.5 north but tx south: group 3 by tx sign
      {5, -5, 3, 16, 16, 10, 10},                                  // 10 or less: one row, group 2
      {-33, -34, 4, 14, 13, 30, 40},                               // southern mean -33.5 uses its size
      {55, 56, 6, 20, 19, 50, 60},                                 // June: group 3
      {55, 56, 7, 20, 19, 50, 60},   {55, 56, 9, 12, 11, 50, 60},  // September and October: group 2
      {55, 56, 10, 12, 11, 50, 60},  {55, 56, 11, 4, 3, 50, 60},  {55, 56, 12, 4, 3, 50, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.txDegrees << " " << c.rxDegrees << " month " << c.month);
    const FotRows rows = SelectFotRows(Rad(c.txDegrees), Rad(c.rxDegrees), c.month);
    EXPECT_EQ(rows.lowerRow, c.lowerRow);
    EXPECT_EQ(rows.upperRow, c.upperRow);
    EXPECT_FLOAT_EQ(rows.lowerLatitude, Rad(c.lowerDegrees));
    EXPECT_FLOAT_EQ(rows.upperLatitude, Rad(c.upperDegrees));
  }
}

// With one row per column, the column hours read the table cell and the hours between are
// straight lines, hour 21 ... 23 running towards column 1 taken as 24 h.
TEST(FotRatio, TimeInterpolationBetweenColumns) {
  const FotRows rows = SelectFotRows(Rad(5), Rad(5), 5);  // row 8 of group 1
  ASSERT_EQ(rows.lowerRow, 8);
  ASSERT_EQ(rows.upperRow, 8);
  const auto& row = MediumFotTable[7];  // 0.77 0.69 0.87 0.86 0.85 0.78
  for (int column = 0; column < 6; ++column) {
    EXPECT_FLOAT_EQ(LookUpFotRatio(4.0f * static_cast<float>(column), rows, MediumFotTable), row[column]);
  }
  EXPECT_NEAR(LookUpFotRatio(23, rows, MediumFotTable), row[5] * 0.25 + row[0] * 0.75, 1e-6);
  EXPECT_NEAR(LookUpFotRatio(1, rows, MediumFotTable), row[0] * 0.75 + row[1] * 0.25, 1e-6);
  EXPECT_NEAR(LookUpFotRatio(10, rows, MediumFotTable), (row[2] + row[3]) / 2, 1e-6);
}

TEST(FotRatio, TableChoiceBySunspotNumber) {
  EXPECT_EQ(&SelectFotTable(0), &LowFotTable);
  EXPECT_EQ(&SelectFotTable(49), &LowFotTable);
  EXPECT_EQ(&SelectFotTable(50), &MediumFotTable);
  EXPECT_EQ(&SelectFotTable(99), &MediumFotTable);
  EXPECT_EQ(&SelectFotTable(100), &HighFotTable);
  EXPECT_EQ(&SelectFotTable(290), &HighFotTable);
  EXPECT_EQ(&SelectFotTable(kNaN), &HighFotTable);
}

TEST(FotRatio, LinearInterpolateEndsAndEqualAbscissas) {
  EXPECT_FLOAT_EQ(LinearInterpolate(2, 10, 6, 30, 2), 10);
  EXPECT_FLOAT_EQ(LinearInterpolate(2, 10, 6, 30, 6), 30);
  EXPECT_FLOAT_EQ(LinearInterpolate(2, 10, 6, 30, 5), 25);
  EXPECT_FLOAT_EQ(LinearInterpolate(3, 10, 3, 30, 7), 30);  // x1 = x2: y2
  EXPECT_FLOAT_EQ(LinearInterpolate(3, 10, 3, 30, kNaN), 30);
}

// Latitudes and hours from corrupt records or callers: every result is defined and no lookup
// leaves the table (the sanitizer build checks the reads).
TEST(FotRatio, BadInputStaysInsideTheTable) {
  const FotRows nanRows = SelectFotRows(kNaN, Rad(40), 1);
  EXPECT_EQ(nanRows.lowerRow, 8);
  EXPECT_EQ(nanRows.upperRow, 8);
  EXPECT_FLOAT_EQ(LookUpFotRatio(8, nanRows, LowFotTable), LowFotTable[7][2]);

  const FotRows infRows = SelectFotRows(kInf, 0, 1);
  EXPECT_EQ(infRows.lowerRow, 1);
  EXPECT_EQ(infRows.upperRow, 1);
  EXPECT_FLOAT_EQ(LookUpFotRatio(8, infRows, LowFotTable), LowFotTable[0][2]);

  const FotRows offRange = SelectFotRows(Rad(400), Rad(400), 7);  // |mean| beyond 80 degrees
  EXPECT_EQ(offRange.lowerRow, 17);
  EXPECT_EQ(offRange.upperRow, 17);

  // Months outside 1 ... 12 use season group 1.
  for (int month : {0, 13, -5, 1000}) {
    const FotRows rows = SelectFotRows(Rad(-45), Rad(-45), month);
    EXPECT_EQ(rows.lowerRow, 5) << month;
    EXPECT_EQ(rows.upperRow, 4) << month;
  }

  const FotRows rows = SelectFotRows(Rad(45), Rad(45), 1);
  EXPECT_TRUE(std::isnan(LookUpFotRatio(kNaN, rows, HighFotTable)));
  EXPECT_TRUE(std::isnan(LookUpFotRatio(kInf, rows, HighFotTable)));
  EXPECT_FLOAT_EQ(LookUpFotRatio(24, rows, HighFotTable), LookUpFotRatio(0, rows, HighFotTable));
  EXPECT_FLOAT_EQ(LookUpFotRatio(-1, rows, HighFotTable), LookUpFotRatio(23, rows, HighFotTable));
  EXPECT_FLOAT_EQ(LookUpFotRatio(1e30f, rows, HighFotTable),
                  LookUpFotRatio(std::fmod(1e30f, 24.0f), rows, HighFotTable));

  FotRows handMade = rows;
  handMade.lowerRow = 0;
  handMade.upperRow = 99;
  const float ratio = LookUpFotRatio(13, handMade, HighFotTable);
  EXPECT_GE(ratio, 0.6f);
  EXPECT_LE(ratio, 0.92f);
}

}  // namespace
