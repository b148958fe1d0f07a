#include "geo/azimuthal_projection.h"

#include <cmath>

#include "geo/geo_constants.h"

AzimuthalPosition ProjectAzimuthal(const GeoPoint& centre, const GeoPoint& point) {
  const GreatCirclePath path = GreatCircle(centre.latitude, point.latitude, centre.longitude, point.longitude);
  const double radius = path.distance / geo::kPi;
  return {static_cast<float>(radius * std::sin(double{path.bearing})),
          static_cast<float>(radius * std::cos(double{path.bearing}))};
}

bool UnprojectAzimuthal(const GeoPoint& centre, const AzimuthalPosition& position, GeoPoint& point) {
  const double radius = std::hypot(double{position.east}, double{position.north});
  if (!(radius <= 1)) return false;
  double bearing = std::atan2(double{position.east}, double{position.north});
  if (bearing < 0) bearing += geo::kTwoPi;
  GeoPoint found = DestinationPoint(centre.latitude, centre.longitude, static_cast<float>(radius * geo::kPi),
                                    static_cast<float>(bearing));
  if (double{found.longitude} < -geo::kPi) found.longitude = static_cast<float>(found.longitude + geo::kTwoPi);
  point = found;
  return true;
}
