// Distances in kilometres: the conversion, and the Bearing-Distance lines and the chart's
// columns in that unit.
#include "geo/distance_unit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"
#include "geo/beam_heading_chart.h"
#include "geo/bearing_distance_report.h"

namespace {

ReportPlace At(float latitude, float longitude) { return {DegToRad(latitude), DegToRad(longitude), "", ""}; }

TEST(DistanceUnit, WholeKilometresOfTheWholeMiles) {
  const struct {
    float miles;
    float km;
  } cases[] = {{3534, 5687}, {21339, 34342}, {6, 10}, {24867, 40020}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Kilometres(c.miles), c.km) << c.miles;
  EXPECT_TRUE(std::isnan(Kilometres(std::nanf(""))));
  EXPECT_EQ(DistanceInUnit(3534, DistanceUnit::kStatuteMiles), 3534);
  EXPECT_EQ(DistanceWordInColumns(DistanceUnit::kKilometres, "Miles"), "km   ");
  EXPECT_EQ(DistanceWordInColumns(DistanceUnit::kStatuteMiles, "Miles"), "Miles");
}

TEST(DistanceUnit, BearingDistanceLinesInKilometres) {
  const BearingDistanceReport report = MakeBearingDistanceReport(At(40, 75), At(51.5f, .1f), DistanceUnit::kKilometres);
  EXPECT_EQ(report.shortBearingLine, "S/P Bearing =  51 Degrees");
  EXPECT_EQ(report.shortDistanceLine, "S/P Distance =  5,687 km");
  EXPECT_EQ(report.longBearingLine, "L/P Bearing =  231 Degrees");
  EXPECT_EQ(report.longDistanceLine, "L/P Distance = 34,342 km");
  EXPECT_EQ(report.figures.shortDistance, 3534);  // the figures stay in miles

  // The longest distance there is fills the same six columns.
  const BearingDistanceReport same = MakeBearingDistanceReport(At(45, 122), At(45, 122), DistanceUnit::kKilometres);
  EXPECT_EQ(same.shortDistanceLine, "S/P Distance =     10 km");
  EXPECT_EQ(same.longDistanceLine, "L/P Distance = 40,020 km");
}

TEST(DistanceUnit, ChartColumnsInKilometres) {
  const BeamHeadingEntry england{"G", "England", "Europe", 51.5f, .1f};
  const BeamHeadingEntry origin{"W7", "United States", "N. America", 45, 122};
  const std::string miles = BeamHeadingEntryLine(DegToRad(40), DegToRad(75), england);
  const std::string km = BeamHeadingEntryLine(DegToRad(40), DegToRad(75), england, DistanceUnit::kKilometres);
  const std::string far = BeamHeadingEntryLine(DegToRad(45), DegToRad(122), origin, DistanceUnit::kKilometres);
  ASSERT_EQ(km.size(), miles.size());
  ASSERT_EQ(far.size(), miles.size());
  EXPECT_EQ(km.substr(0, 57), miles.substr(0, 57));    // prefix to short-path bearing as before
  EXPECT_EQ(km.substr(57, 6), " 5,687");               // columns 58-63
  EXPECT_EQ(km.substr(63, 10), miles.substr(63, 10));  // the long-path bearing
  EXPECT_EQ(km.substr(73, 6), "34,342");               // columns 74-79
  EXPECT_EQ(far.substr(57, 6), "    10");
  EXPECT_EQ(far.substr(73, 6), "40,020");
}

}  // namespace
