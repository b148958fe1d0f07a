// The coverage character map: its open cells by the same rule as the path forecast's "open",
// the home cell and the terminator where the sun is on the horizon.
#include "propagation/coverage_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/signal_forecast.h"
#include "sun/sun_times.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265 / 180;

TEST(CoverageChart, ShadesFollowTheReliability) {
  Station station = DefaultStation();
  station.reliability = 0.6;
  const struct {
    bool hasMode;
    double rel;
    char shade;
  } cases[] = {{true, 0.6, '#'},  {true, 0.95, '#'}, {true, 0.59, '+'}, {true, 0.3, '+'},
               {true, 0.29, '.'}, {true, 0, '.'},    {false, 0, ' '}};
  for (const auto& c : cases) EXPECT_EQ(CoverageShade(c.hasMode, c.rel, station), c.shade) << c.rel;
}

TEST(CoverageChart, OpenCellsAreThoseThePathForecastCallsOpen) {
  CoverageRequest request;
  request.txLatitude = float(40.5 * kRadiansPerDegree);
  request.txLongitude = float(75 * kRadiansPerDegree);
  request.conditions = {2027, 3, 79, 104};
  request.station = DefaultStation();
  const CoverageForecast forecast = ComputeCoverage(request, MakeCoverageGrid(5), {15}, {4}, 2);
  const GeoPoint subsolar = SubsolarPoint(SunPosition(79), 15);
  const GeoPoint home = {request.txLatitude, request.txLongitude};
  const std::vector<std::string> rows = CoverageChartRows(forecast, 0, 4, request.station, subsolar, home);
  ASSERT_EQ(rows.size(), std::size_t(kCoverageChartRows));
  int open = 0, checked = 0;
  for (int r = 0; r < kCoverageChartRows; ++r) {
    ASSERT_EQ(rows[std::size_t(r)].size(), std::size_t(kCoverageChartColumns));
    for (int c = 0; c < kCoverageChartColumns; ++c) {
      const char cell = rows[std::size_t(r)][std::size_t(c)];
      ASSERT_NE(std::string(" .+#*H").find(cell), std::string::npos) << cell;
      const GeoPoint place = CoverageCellPlace(c, r);
      const double altitude = SunAltitude(subsolar, place) / kRadiansPerDegree;
      if (cell == '*') {
        EXPECT_LT(std::fabs(altitude), 4.5);
      }
      if (cell == '*' || cell == 'H') continue;
      EXPECT_GE(std::fabs(altitude), 4.5);
      open += cell == '#' ? 1 : 0;
      // Every seventh cell against the path forecast to its grid point.
      if ((r * kCoverageChartColumns + c) % 7 != 0) continue;
      const std::size_t p = NearestCoveragePoint(forecast.grid, place);
      const auto row = int(p) / forecast.grid.columnCount, column = int(p) % forecast.grid.columnCount;
      PathForecastRequest toPoint;  // March 20 (day 79) of 2027 at sunspot number 104
      toPoint.transmitter.latitude = request.txLatitude;
      toPoint.transmitter.longitude = request.txLongitude;
      toPoint.receiver.latitude = float(forecast.grid.Latitude(row) * kRadiansPerDegree);
      toPoint.receiver.longitude = float(-forecast.grid.EastLongitude(column) * kRadiansPerDegree);
      toPoint.conditions = {{ForecastModel::itu, 2027}, {3, 20, 79}, {"", 104}};
      const SignalForecast path = ComputePathSignal(toPoint, request.station);
      EXPECT_EQ(cell == '#', IsOpen(path.hours[15].bands[4], request.station)) << r << " " << c;
      ++checked;
    }
  }
  EXPECT_GT(open, 20);
  EXPECT_GT(checked, 150);
  // Home, 40.5 N 75 W: row (90 - 40.5) / 9 = 5, column (180 - 75) / (360 / 76) = 22.
  EXPECT_EQ(rows[5][22], 'H');
}

}  // namespace
