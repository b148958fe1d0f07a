// The path-forecast and radial report lines, on the worked path from 34 N 118 W to 51.5 N
// 0.1 W on March 16 (day 75) with flux 150 (sunspot number 104).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "geo/angles.h"
#include "propagation/path_forecast_report.h"
#include "propagation/radial_report.h"

namespace {

PathForecastReportInputs WorkedInputs(float txLatitude = 34, float txLongitude = 118, float dayOfYear = 75) {
  PathForecastReportInputs inputs;
  inputs.txLatitude = DegToRad(txLatitude);
  inputs.txLongitude = DegToRad(txLongitude);
  inputs.rxLatitude = DegToRad(51.5f);
  inputs.rxLongitude = DegToRad(.1f);
  inputs.monthName = "Mar";
  inputs.day = 16;
  inputs.dayOfYear = dayOfYear;
  inputs.fluxText = "150";
  inputs.sunspotNumber = 104;
  for (int h = 0; h < 24; ++h) inputs.hourLabels[std::size_t(h)] = (h < 10 ? "0" : "") + std::to_string(h) + ":00";
  return inputs;
}

PathForecast ForecastFor(const PathForecastReportInputs& inputs, int month = 3) {
  return ComputePathForecast(inputs.txLatitude, inputs.txLongitude, inputs.rxLatitude, inputs.rxLongitude, false, month,
                             inputs.dayOfYear, inputs.sunspotNumber, HighFotTable);
}

TEST(PathForecastReport, WorkedPathLines) {
  const PathForecastReportInputs inputs = WorkedInputs();
  const PathForecastReport report = MakePathForecastReport(ForecastFor(inputs), inputs);
  EXPECT_EQ(report.dateLine, "Date is Mar 16         Solar Flux is 150         Sunspot Number is 104");
  EXPECT_EQ(report.fromLine, "From Latitude 34.00 N., Longitude 118.00 W.");
  EXPECT_EQ(report.toLine, "To Latitude 51.50 N., Longitude .10 W.");
  EXPECT_EQ(report.distanceLine,
            "Distance =  5,437 Statute Miles" + std::string(16, ' ') + "Beam Heading = 34 Degrees");
  EXPECT_EQ(report.hopLine, "Hop Length is 1812 Miles" + std::string(23, ' ') + "Path Length is 3 hops");
  EXPECT_EQ(report.txSunLine.substr(0, 10), "Sunrise = ");
  EXPECT_EQ(report.txSunLine.size(), std::string("Sunrise = 14:05:09 UTC     Sunset = 01:56:17 UTC").size());

  // Hour 0 at columns 5/12/19, hour 8 at 31/38/45, hour 16 at 57/64/71 (1-based).
  const std::string& first = report.hourRows[0];
  EXPECT_EQ(first.substr(4, 5), "00:00");
  EXPECT_EQ(first.substr(11, 5), " 11.4");
  EXPECT_EQ(first.substr(18, 5), "  8.8");
  EXPECT_EQ(first.substr(30, 5), "08:00");
  EXPECT_EQ(first.substr(56, 5), "16:00");
  EXPECT_EQ(report.hourRows[7].substr(11, 12), "  8.7    6.6");  // hour 7
  EXPECT_EQ(report.hourRows[7].substr(37, 12), " 29.9   23.3");  // hour 15
  EXPECT_EQ(report.hourRows[3].substr(63, 12), " 18.7   14.8");  // hour 19
  EXPECT_EQ(report.columnHeading.find(" UTC    MUF    FOT"), 4u);
  EXPECT_EQ(report.columnHeading.rfind(" UTC    MUF    FOT"), 56u);
}

TEST(PathForecastReport, InKilometresTheFiguresChangeAndTheColumnsStay) {
  const PathForecastReportInputs miles = WorkedInputs();
  PathForecastReportInputs km = miles;
  km.unit = DistanceUnit::kKilometres;
  const PathForecast forecast = ForecastFor(miles);
  const PathForecastReport inMiles = MakePathForecastReport(forecast, miles);
  const PathForecastReport inKm = MakePathForecastReport(forecast, km);
  EXPECT_EQ(inKm.distanceLine, "Distance =  8,750 km" + std::string(27, ' ') + "Beam Heading = 34 Degrees");
  EXPECT_EQ(inKm.hopLine, "Hop Length is 2916 km" + std::string(26, ' ') + "Path Length is 3 hops");
  EXPECT_EQ(inKm.distanceLine.find("Beam Heading"), inMiles.distanceLine.find("Beam Heading"));
  EXPECT_EQ(inKm.hopLine.find("Path Length"), inMiles.hopLine.find("Path Length"));
  EXPECT_EQ(inKm.hourRows, inMiles.hourRows);
  EXPECT_EQ(inKm.dateLine, inMiles.dateLine);
}

TEST(PathForecastReport, PolarEndsInLateJuneSayDaylightOrDarkness) {
  const PathForecastReportInputs north = WorkedInputs(70, 118, 176);
  EXPECT_EQ(MakePathForecastReport(ForecastFor(north, 6), north).txSunLine, "24 Hour Daylight at this Latitude");
  const PathForecastReportInputs south = WorkedInputs(-70, 118, 176);
  EXPECT_EQ(MakePathForecastReport(ForecastFor(south, 6), south).txSunLine, "24 Hour Darkness at this Latitude");
}

RadialReport RadialFor(float hops, float hour, DistanceUnit unit = DistanceUnit::kStatuteMiles) {
  RadialReportInputs inputs;
  inputs.unit = unit;
  inputs.hopNumber = hops;
  inputs.hour = hour;
  inputs.monthName = "Mar";
  inputs.day = 16;
  inputs.fluxText = "150";
  inputs.sunspotNumber = 104;
  const RadialForecast forecast =
      ComputeRadialForecast(DegToRad(34), DegToRad(118), hops, hour, 3, 75, 104, HighFotTable);
  return MakeRadialReport(forecast, inputs);
}

TEST(RadialReport, TitleLengthsAndFluxLines) {
  const RadialReport one = RadialFor(1, 9);
  EXPECT_EQ(one.titleLine, " 1 Hop Radial MUF for 9:00 UTC on Mar 16");
  EXPECT_EQ(one.lengthLine, "Hop Length =  2486 Miles       Path Length =  2486 Miles");
  EXPECT_EQ(one.fluxLine, "Solar Flux is 150             Sunspot Number is 104");
  const RadialReport fractional = RadialFor(2.5f, 15);
  EXPECT_EQ(fractional.titleLine, " 2.5 Hop Radial MUF for 15:00 UTC on Mar 16");
  EXPECT_EQ(fractional.lengthLine, "Hop Length =  2486 Miles       Path Length =  6215 Miles");
  EXPECT_EQ(RadialFor(2.5f, 15, DistanceUnit::kKilometres).lengthLine,
            "Hop Length =  4001 km       Path Length =  10002 km");
  EXPECT_EQ(RadialFor(5, 15, DistanceUnit::kKilometres).lengthLine,
            "Hop Length =  4001 km       Path Length =  20004 km");
}

TEST(RadialReport, BearingGroupsFillTheirColumns) {
  const RadialReport report = RadialFor(2, 12);
  EXPECT_EQ(report.headingLine.find("Bearing"), 7u);
  EXPECT_EQ(report.headingLine.rfind("Bearing"), 55u);
  EXPECT_EQ(report.rows[0].substr(8, 3), " 0 ");
  EXPECT_EQ(report.rows[0].substr(32, 5), " 120 ");
  EXPECT_EQ(report.rows[0].substr(56, 5), " 240 ");
  EXPECT_EQ(report.rows[11].substr(8, 5), " 110 ");
  EXPECT_EQ(report.rows[11].substr(56, 5), " 350 ");
  for (const std::string& row : report.rows) {
    EXPECT_EQ(row[18], '.') << row;  // MUF "###.#" in columns 16-20
    EXPECT_EQ(row[24], '.') << row;  // FOT in columns 22-26
    EXPECT_EQ(row.size(), 74u) << row;
  }
}

TEST(RadialReport, FiguresThatCannotBeComputedShowDashes) {
  RadialReportInputs inputs;
  inputs.hopNumber = std::nanf("");
  inputs.hour = std::nanf("");
  inputs.monthName = "Mar";
  inputs.day = 16;
  inputs.fluxText = "150";
  inputs.sunspotNumber = 104;
  const RadialForecast forecast = ComputeRadialForecast(std::nanf(""), DegToRad(118), 2, 12, 3, 75, 104, HighFotTable);
  const RadialReport report = MakeRadialReport(forecast, inputs);
  EXPECT_EQ(report.titleLine, " --- Hop Radial MUF for ---:00 UTC on Mar 16");
  EXPECT_EQ(report.lengthLine, "Hop Length =  2486 Miles       Path Length =  --- Miles");
  for (const std::string& row : RadialPrintedLines(report)) {
    for (const char* garbled : {"NaN", "nan", "Inf", "%"}) EXPECT_EQ(row.find(garbled), std::string::npos) << row;
  }
  EXPECT_EQ(report.rows[0].substr(15, 11), "  ---   ---");
}

// The hop entry and --hops read a hop number alike: one decimal, 1 ... 5.
TEST(RadialReport, AHopNumberIsRoundedToOneDecimalThenChecked) {
  const struct {
    double typed;
    std::optional<float> hops;
  } cases[] = {
      {1, 1.0f},
      {0.96, 1.0f},
      {0.94, std::nullopt},
      {2.44, 2.4f},
      {5, 5.0f},
      {5.04, 5.0f},
      {5.06, std::nullopt},
      {-1, std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RadialHopNumberOf(c.typed), c.hops) << c.typed;
}

}  // namespace
