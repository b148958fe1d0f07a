#include "geo/grid_locator_report.h"

#include "geo/angles.h"
#include "geo/lat_lon_text.h"

std::string PointInGridLine(float latitude, float longitude, const std::string& gridSquare) {
  return LatLonLine(DegToRad(latitude), DegToRad(longitude)) + " is in Grid " + gridSquare;
}

std::string GridCentreLine(const std::string& typedSquare, float latitude, float longitude) {
  return typedSquare + " is centered at " + LatLonLine(DegToRad(latitude), DegToRad(longitude));
}
