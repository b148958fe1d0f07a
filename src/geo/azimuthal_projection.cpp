#include "geo/azimuthal_projection.h"

#include <algorithm>
#include <cmath>

#include "geo/geo_constants.h"

AzimuthalPosition ProjectAzimuthal(const GeoPoint& centre, const GeoPoint& point) {
  const GreatCirclePath path = GreatCircle(centre.latitude, point.latitude, centre.longitude, point.longitude);
  const double radius = path.distance / geo::kPi;
  return {static_cast<float>(radius * std::sin(double{path.bearing})),
          static_cast<float>(radius * std::cos(double{path.bearing}))};
}

bool UnprojectAzimuthal(const GeoPoint& centre, const AzimuthalPosition& position, GeoPoint& point) {
  const double east = position.east, north = position.north;
  const double radius = std::sqrt(east * east + north * north);
  if (!(radius <= 1)) return false;
  if (radius == 0) {
    point = centre;
    return true;
  }
  // Notation: d is the distance angle, t the direction (sin t = east / radius), 0 the centre.
  const double d = radius * geo::kPi;
  const double sd = std::sin(d), cd = std::cos(d);
  const double s0 = std::sin(double{centre.latitude}), c0 = std::cos(double{centre.latitude});
  const double sinLatitude = std::clamp(s0 * cd + c0 * sd * (north / radius), -1.0, 1.0);
  const double eastward = std::atan2((east / radius) * sd * c0, cd - s0 * sinLatitude);
  double longitude = double{centre.longitude} - eastward;  // going east lowers a west-positive longitude
  if (longitude >= geo::kPi) longitude -= geo::kTwoPi;
  if (longitude < -geo::kPi) longitude += geo::kTwoPi;
  point = {static_cast<float>(std::asin(sinLatitude)), static_cast<float>(longitude)};
  return true;
}
