#include "geo/bearing_distance_report.h"

#include <gtest/gtest.h>

#include <limits>

#include "geo/angles.h"
#include "geo/beam_heading_chart.h"
#include "geo/grid_locator_report.h"

namespace {

ReportPlace At(float latitude, float longitude) { return {DegToRad(latitude), DegToRad(longitude), "", ""}; }

TEST(BearingDistanceReport, WorkedPathsGiveTheirFiguresAndLines) {
  const BearingDistanceReport report = MakeBearingDistanceReport(At(40, 75), At(51.5f, .1f));
  EXPECT_EQ(report.fromLine, "From: 40.00 N., 75.00 W.");
  EXPECT_EQ(report.toLine, "To: 51.50 N., .10 W.");
  EXPECT_EQ(report.shortBearingLine, "S/P Bearing =  51 Degrees");
  EXPECT_EQ(report.shortDistanceLine, "S/P Distance =  3,534 Statute Miles");
  EXPECT_EQ(report.longBearingLine, "L/P Bearing =  231 Degrees");
  EXPECT_EQ(report.longDistanceLine, "L/P Distance = 21,339 Statute Miles");

  const BearingDistanceReport pacific = MakeBearingDistanceReport(At(45.5f, 122.6f), At(35.7f, -139.7f));
  EXPECT_EQ(pacific.toLine, "To: 35.70 N., 139.70 E.");
  EXPECT_EQ(pacific.shortBearingLine, "S/P Bearing =  301 Degrees");
  EXPECT_EQ(pacific.shortDistanceLine, "S/P Distance =  4,845 Statute Miles");
  EXPECT_EQ(pacific.longBearingLine, "L/P Bearing =  121 Degrees");
  EXPECT_EQ(pacific.longDistanceLine, "L/P Distance = 20,028 Statute Miles");
}

TEST(BearingDistanceReport, DatabasePlacesAreNamedByCountryAndPrefix) {
  ReportPlace home = At(40, 75);
  home.name = "United States";
  home.prefix = "W";
  const BearingDistanceReport report = MakeBearingDistanceReport(home, At(51.5f, .1f));
  EXPECT_EQ(report.fromLine, "From: United States (W)");
  EXPECT_EQ(report.toLine, "To: 51.50 N., .10 W.");
}

TEST(BearingDistanceReport, IdenticalPointsShowTheClampedSixMiles) {
  const BearingDistanceReport report = MakeBearingDistanceReport(At(45, 122), At(45, 122));
  EXPECT_EQ(report.shortDistanceLine, "S/P Distance =      6 Statute Miles");
  EXPECT_EQ(report.longDistanceLine, "L/P Distance = 24,867 Statute Miles");
}

TEST(GridLocatorReport, SaysWhichSquareHoldsAPointOrWhereASquareIsCentred) {
  EXPECT_EQ(PointInGridLine(40, 75, "FN20"), "40.00 N., 75.00 W. is in Grid FN20");
  EXPECT_EQ(PointInGridLine(-33.9f, -151.2f, "QF56OC"), "33.90 S., 151.20 E. is in Grid QF56OC");
  EXPECT_EQ(GridCentreLine("FN20MA", 40.02f, 74.96f), "FN20MA is centered at 40.02 N., 74.96 W.");
}

// A damaged database entry may hold NaN or an infinity: no report shows "nan" or "inf".
TEST(LocationReports, FiguresThatCannotBeComputedShowAsDashes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const BearingDistanceReport report = MakeBearingDistanceReport(At(nan, 75), At(51.5f, .1f));
  EXPECT_EQ(report.fromLine, "From: ---, 75.00 W.");
  EXPECT_EQ(report.shortBearingLine, "S/P Bearing =  --- Degrees");
  EXPECT_EQ(report.shortDistanceLine, "S/P Distance =    --- Statute Miles");
  EXPECT_EQ(report.longBearingLine, "L/P Bearing =  --- Degrees");
  EXPECT_EQ(report.longDistanceLine, "L/P Distance =    --- Statute Miles");

  EXPECT_EQ(PointInGridLine(nan, inf, ""), "---, --- is in Grid ---");
  const std::string line =
      BeamHeadingEntryLine(DegToRad(40), DegToRad(75), BeamHeadingEntry{"XX", "Damaged", "Europe", inf, .1f});
  ASSERT_EQ(line.size(), 79u);
  EXPECT_EQ(line.substr(49), "  ---      ---    ---      ---");
}

}  // namespace
