// The coverage grid: its points at whole multiples of the step, each point's figures those of
// the path forecast to it, the same tables from one thread or several, and defined values at
// the poles, the antipode and the transmitter's own place.
#include "propagation/coverage_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "propagation/signal_forecast.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265 / 180;

// Boston, west positive, in a month of middling activity.
CoverageRequest Boston() {
  CoverageRequest request;
  request.txLatitude = float(42.36 * kRadiansPerDegree);
  request.txLongitude = float(71.06 * kRadiansPerDegree);
  request.conditions = {2027, 3, 75, 90};
  request.station = DefaultStation();
  return request;
}

int ColumnOf(const CoverageGrid& grid, double eastLongitude) {
  return int(std::lround(eastLongitude / grid.step)) - grid.firstColumn;
}
int RowOf(const CoverageGrid& grid, double latitude) { return int(std::lround(latitude / grid.step)) - grid.firstRow; }

TEST(CoverageGrid, PointsLieOnWholeMultiplesOfTheStep) {
  struct Case {
    double step;
    int rows, columns;
    double south, west, east;
  };
  const Case cases[] = {
      {2, 91, 180, -90, -178, 180},         {1, 181, 360, -90, -179, 180},
      {0.25, 721, 1440, -90, -179.75, 180}, {7, 25, 51, -84, -175, 175},  // 7 divides neither 90 nor 180
      {10, 19, 36, -90, -170, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const CoverageGrid grid = MakeCoverageGrid(c.step);
    EXPECT_EQ(grid.rowCount, c.rows);
    EXPECT_EQ(grid.columnCount, c.columns);
    EXPECT_DOUBLE_EQ(grid.Latitude(0), c.south);
    EXPECT_DOUBLE_EQ(grid.Latitude(grid.rowCount - 1), -c.south);
    EXPECT_DOUBLE_EQ(grid.EastLongitude(0), c.west);
    EXPECT_DOUBLE_EQ(grid.EastLongitude(grid.columnCount - 1), c.east);
  }
}

TEST(CoverageGrid, EachPointHoldsThePathForecastToIt) {
  const CoverageRequest request = Boston();
  const CoverageGrid grid = MakeCoverageGrid(10);
  const std::vector<int> bands = {1, 4, 8};  // 80 m, 20 m, 10 m
  const CoverageForecast coverage = ComputeCoverage(request, grid, {2, 16}, bands, 1);
  ASSERT_EQ(coverage.hours.size(), 2u);
  // Europe, Japan, South America, near the pole and the far south.
  const double places[][2] = {{50, 10}, {40, 140}, {-20, -50}, {80, 0}, {-70, 60}};
  for (const auto& place : places) {
    SCOPED_TRACE(place[0]);
    SCOPED_TRACE(place[1]);
    const auto row = std::size_t(RowOf(grid, place[0])), column = std::size_t(ColumnOf(grid, place[1]));
    const std::size_t point = row * std::size_t(grid.columnCount) + column;
    PathForecastRequest pathRequest;
    pathRequest.transmitter.latitude = request.txLatitude;
    pathRequest.transmitter.longitude = request.txLongitude;
    pathRequest.receiver.latitude = float(place[0] * kRadiansPerDegree);
    pathRequest.receiver.longitude = float(-place[1] * kRadiansPerDegree);
    pathRequest.conditions = {{ForecastModel::itu, 2027}, {3, 16, 75}, {"", 90}};  // March 16, 2027
    const SignalForecast path = ComputePathSignal(pathRequest, request.station);
    ASSERT_TRUE(path.valid);
    for (const CoverageHour& hour : coverage.hours) {
      const SignalForecastHour& expected = path.hours[std::size_t(hour.hour)];
      EXPECT_EQ(hour.muf[point], expected.muf);
      EXPECT_EQ(hour.fot[point], expected.fot);
      for (const int b : bands) {
        const SignalFigures& figures = expected.bands[std::size_t(b)];
        EXPECT_EQ(hour.hasMode[std::size_t(b)][point] != 0, figures.hasMode);
        EXPECT_EQ(hour.rel[std::size_t(b)][point], float(figures.reliability));
        EXPECT_EQ(hour.snrDbHz[std::size_t(b)][point], float(figures.snrDbHz));
      }
    }
  }
}

TEST(CoverageGrid, SeveralThreadsGiveTheTablesOfOne) {
  const CoverageRequest request = Boston();
  const CoverageGrid grid = MakeCoverageGrid(6);
  const std::vector<int> bands = {0, 4, 6};
  const CoverageForecast one = ComputeCoverage(request, grid, {0, 12, 18.5f}, bands, 1);
  const CoverageForecast four = ComputeCoverage(request, grid, {0, 12, 18.5f}, bands, 4);
  for (std::size_t h = 0; h < one.hours.size(); ++h) {
    EXPECT_EQ(one.hours[h].muf, four.hours[h].muf);
    for (const int b : bands) {
      EXPECT_EQ(one.hours[h].rel[std::size_t(b)], four.hours[h].rel[std::size_t(b)]);
      EXPECT_EQ(one.hours[h].snrDbHz[std::size_t(b)], four.hours[h].snrDbHz[std::size_t(b)]);
    }
  }
  // The hour is the forecast's: 20 m by day and by night differ somewhere.
  EXPECT_NE(one.hours[0].rel[4], one.hours[1].rel[4]);
}

TEST(CoverageGrid, PolesAntipodeAndHomeHaveFiniteValues) {
  // A transmitter on a grid point, so that its own place and its antipode are points too.
  CoverageRequest request = Boston();
  request.txLatitude = float(40 * kRadiansPerDegree);
  request.txLongitude = float(70 * kRadiansPerDegree);
  const CoverageGrid grid = MakeCoverageGrid(5);
  std::vector<int> bands;
  for (int b = 0; b < int(AmateurBands.size()); ++b) bands.push_back(b);
  const CoverageForecast coverage = ComputeCoverage(request, grid, {6, 18}, bands, 2);
  int reached = 0;
  for (const CoverageHour& hour : coverage.hours) {
    for (std::size_t p = 0; p < grid.PointCount(); ++p) {
      ASSERT_TRUE(std::isfinite(hour.muf[p]) && std::isfinite(hour.fot[p])) << p;
      for (const int b : bands) {
        const float rel = hour.rel[std::size_t(b)][p];
        ASSERT_TRUE(std::isfinite(rel) && rel >= 0 && rel <= 1) << p;
        ASSERT_TRUE(std::isfinite(hour.snrDbHz[std::size_t(b)][p])) << p;
        reached += hour.hasMode[std::size_t(b)][p];
      }
    }
  }
  EXPECT_GT(reached, 0);
  // The antipode (40 S, 110 E) and the north pole carry a MUF like their neighbours.
  const std::size_t columns = std::size_t(grid.columnCount);
  const std::size_t antipode = std::size_t(RowOf(grid, -40)) * columns + std::size_t(ColumnOf(grid, 110));
  const std::size_t pole = std::size_t(RowOf(grid, 90)) * columns;
  EXPECT_GT(coverage.hours[0].muf[antipode], 1.0f);
  EXPECT_GT(coverage.hours[0].muf[pole], 1.0f);
}

}  // namespace
