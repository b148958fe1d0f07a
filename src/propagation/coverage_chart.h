#pragma once
// The coverage forecast of one band and hour as a character map of the world, 76 x 20 cells,
// 180 W at the left, 90 N at the top, for the screens and the printer: '#' open (REL at least
// the station's reliability), '+' marginal (at least half of it), '.' closed, ' ' no mode;
// 'H' the home station (the forecast's transmitter) and '*' the day-night terminator over them.
#include <string>
#include <vector>

#include "propagation/coverage_grid.h"
#include "sun/sun_altitude.h"

inline constexpr int kCoverageChartColumns = 76;
inline constexpr int kCoverageChartRows = 20;

// The cell's shade of a point's figures, by the rule above.
char CoverageShade(bool hasMode, double rel, const Station& station);

// The point of the Earth at the middle of cell (column, row): radians, latitude north positive,
// longitude WEST positive.
GeoPoint CoverageCellPlace(int column, int row);

// The grid point nearest to a place (as the coverage pictures sample the grid).
std::size_t NearestCoveragePoint(const CoverageGrid& grid, const GeoPoint& place);

// The kCoverageChartRows lines of kCoverageChartColumns characters of hour `hour` of the
// forecast on band `band` (an index of AmateurBands the forecast holds), the sun at `subsolar`,
// home at (txLatitude, txLongitude) radians, west positive.
std::vector<std::string> CoverageChartRows(const CoverageForecast& forecast, std::size_t hour, int band,
                                           const Station& station, const GeoPoint& subsolar, const GeoPoint& home);

// What a page of the character map names: the centre's text, the date ("Mar 20, 2027") and
// the UTC hour.
struct CoverageChartTitle {
  std::string centre;
  std::string date;
  int hour = 0;
};

// The page the screen shows and the printer prints: a title line naming the value, the band, the
// centre, the date, the hour and the model, the map's rows, and a key to the shades.
std::vector<std::string> CoverageChartPage(const CoverageForecast& forecast, std::size_t hour, int band,
                                           const Station& station, const GeoPoint& subsolar, const GeoPoint& home,
                                           const CoverageChartTitle& title);
