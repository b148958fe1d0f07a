#include "geo/grid_locator_report.h"

#include "geo/angles.h"
#include "geo/grid_square.h"
#include "geo/lat_lon_text.h"
#include "geo/report_number.h"

std::string PointInGridLine(float latitude, float longitude, const std::string& gridSquare) {
  // A point off the globe has no square: it shows as the figure that cannot be computed.
  return LatLonLine(DegToRad(latitude), DegToRad(longitude)) + " is in Grid " +
         (gridSquare.empty() ? std::string(kNoFigure) : gridSquare);
}

std::string GridCentreLine(const std::string& typedSquare, float latitude, float longitude) {
  return typedSquare + " is centered at " + LatLonLine(DegToRad(latitude), DegToRad(longitude));
}

GridLocatorReport MakeGridLocatorReport(float latitude, float longitude, const std::string& typedSquare,
                                        bool sixCharacters) {
  if (!typedSquare.empty()) return {typedSquare, GridCentreLine(typedSquare, latitude, longitude)};
  const std::string square = GridSquareOf(latitude, longitude, sixCharacters);
  return {square, PointInGridLine(latitude, longitude, square)};
}
