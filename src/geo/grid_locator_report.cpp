#include "geo/grid_locator_report.h"

#include "geo/angles.h"
#include "geo/lat_lon_text.h"

namespace {

std::string LatLonLine(float latitude, float longitude) {
  const LatLonText text = FormatLatLon(DegToRad(latitude), DegToRad(longitude));
  return text.latitude + ", " + text.longitude;
}

}  // namespace

std::string PointInGridLine(float latitude, float longitude, const std::string& gridSquare) {
  return LatLonLine(latitude, longitude) + " is in Grid " + gridSquare;
}

std::string GridCentreLine(const std::string& typedSquare, float latitude, float longitude) {
  return typedSquare + " is centered at " + LatLonLine(latitude, longitude);
}
