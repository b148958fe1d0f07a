#include "propagation/coverage_chart.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"
#include "numtext/number_text.h"

namespace {

constexpr double kDegreesPerRadian = 180 / geo::kPi;

// A cell is on the terminator when the sun's altitude at its middle is within half a cell's
// height of the horizon, so that the line stays one cell wide but never breaks.
constexpr double kTerminatorDegrees = 180.0 / kCoverageChartRows / 2;

}  // namespace

char CoverageShade(bool hasMode, double rel, const Station& station) {
  if (!hasMode) return ' ';
  if (rel >= station.reliability) return '#';
  if (rel >= station.reliability / 2) return '+';
  return '.';
}

GeoPoint CoverageCellPlace(int column, int row) {
  const double north = 90 - (row + 0.5) * 180.0 / kCoverageChartRows;
  const double east = -180 + (column + 0.5) * 360.0 / kCoverageChartColumns;
  return {float(north / kDegreesPerRadian), float(-east / kDegreesPerRadian)};
}

std::size_t NearestCoveragePoint(const CoverageGrid& grid, const GeoPoint& place) {
  const int row = std::clamp(int(std::lround(place.latitude * kDegreesPerRadian / grid.step)) - grid.firstRow, 0,
                             grid.rowCount - 1);
  int column = int(std::lround(-place.longitude * kDegreesPerRadian / grid.step)) - grid.firstColumn;
  if (std::fabs(grid.columnCount * grid.step - 360) < 1e-6) {
    column = ((column % grid.columnCount) + grid.columnCount) % grid.columnCount;
  } else {
    column = std::clamp(column, 0, grid.columnCount - 1);
  }
  return std::size_t(row) * std::size_t(grid.columnCount) + std::size_t(column);
}

std::vector<std::string> CoverageChartRows(const CoverageForecast& forecast, std::size_t hour, int band,
                                           const Station& station, const GeoPoint& subsolar, const GeoPoint& home) {
  std::vector<std::string> rows(kCoverageChartRows, std::string(kCoverageChartColumns, ' '));
  if (hour >= forecast.hours.size()) return rows;
  const CoverageHour& figures = forecast.hours[hour];
  const auto b = std::size_t(band);
  if (figures.rel[b].size() != forecast.grid.PointCount()) return rows;
  for (int r = 0; r < kCoverageChartRows; ++r) {
    for (int c = 0; c < kCoverageChartColumns; ++c) {
      const GeoPoint place = CoverageCellPlace(c, r);
      const std::size_t p = NearestCoveragePoint(forecast.grid, place);
      char shade = CoverageShade(figures.hasMode[b][p] != 0, figures.rel[b][p], station);
      if (std::fabs(SunAltitude(subsolar, place) * kDegreesPerRadian) < kTerminatorDegrees) shade = '*';
      rows[std::size_t(r)][std::size_t(c)] = shade;
    }
  }
  // Home in the cell that holds it.
  const double north = home.latitude * kDegreesPerRadian, east = -home.longitude * kDegreesPerRadian;
  const int r = std::clamp(int((90 - north) / (180.0 / kCoverageChartRows)), 0, kCoverageChartRows - 1);
  const int c = std::clamp(int((east + 180) / (360.0 / kCoverageChartColumns)), 0, kCoverageChartColumns - 1);
  rows[std::size_t(r)][std::size_t(c)] = 'H';
  return rows;
}

std::vector<std::string> CoverageChartPage(const CoverageForecast& forecast, std::size_t hour, int band,
                                           const Station& station, const GeoPoint& subsolar, const GeoPoint& home,
                                           const CoverageChartTitle& title) {
  const std::string hourText = std::string(title.hour < 10 ? "0" : "") + std::to_string(title.hour);
  std::vector<std::string> page = {std::string("REL on ") + AmateurBandNames[std::size_t(band)] + " from " +
                                   title.centre + ", " + title.date + ", " + hourText + " UTC, model itu"};
  for (std::string& row : CoverageChartRows(forecast, hour, band, station, subsolar, home)) {
    page.push_back(std::move(row));
  }
  const std::string percent = NumberText(std::nearbyint(station.reliability * 100));
  page.push_back("# open (REL " + percent + " % or more)   + marginal   . closed   H home   * terminator");
  return page;
}
