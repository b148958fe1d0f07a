#include "tools/calc/map_scene.h"

#include <algorithm>
#include <cmath>

#include "geo/angles.h"
#include "geo/geo_constants.h"

namespace {

constexpr double kOneDegree = geo::kPi / geo::kDegreesPerHalfTurn;
constexpr int kRingPoints = 360;  // points of the terminator and the band's edge

double Wrapped(double bearing) { return bearing >= geo::kTwoPi ? bearing - geo::kTwoPi : bearing; }

// The point `s` along the great circle leaving `from` on `bearing`, for s up to a whole turn:
// past a half turn it is the point 2pi - s along the opposite bearing.
GeoPoint AlongGreatCircle(const GeoPoint& from, double bearing, double s) {
  if (s <= geo::kPi) {
    return DestinationPoint(from.latitude, from.longitude, static_cast<float>(s), static_cast<float>(bearing));
  }
  return DestinationPoint(from.latitude, from.longitude, static_cast<float>(geo::kTwoPi - s),
                          static_cast<float>(Wrapped(bearing + geo::kPi)));
}

}  // namespace

void AddSunLines(MapScene& scene) {
  const float quarterTurn = DegToRad(90);
  scene.terminator = SunRing(scene.subsolar, quarterTurn, kRingPoints);
  scene.bandEdge = SunRing(scene.subsolar, quarterTurn + DegToRad(GrayLineBandDepth), kRingPoints);
}

std::vector<GeoPoint> SunRing(const GeoPoint& subsolar, float distance, int count) {
  std::vector<GeoPoint> ring;
  ring.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const double bearing = geo::kTwoPi * i / count;
    ring.push_back(DestinationPoint(subsolar.latitude, subsolar.longitude, distance, static_cast<float>(bearing)));
  }
  return ring;
}

std::vector<GeoPoint> GreatCirclePoints(const GeoPoint& from, const GeoPoint& to, bool longPath) {
  const GreatCirclePath path = GreatCircle(from.latitude, to.latitude, from.longitude, to.longitude);
  const double length = longPath ? geo::kTwoPi - path.distance : double{path.distance};
  const double bearing = longPath ? Wrapped(path.bearing + geo::kPi) : double{path.bearing};
  // A path is at most a whole turn; a NaN length (no path) gets one step, never an integer cast of NaN.
  const int steps = std::isfinite(length) ? std::max(1, static_cast<int>(std::ceil(length / kOneDegree))) : 1;
  std::vector<GeoPoint> points;
  points.reserve(std::size_t(steps) + 1);
  for (int i = 0; i < steps; ++i) points.push_back(AlongGreatCircle(from, bearing, length * i / steps));
  points.push_back(to);
  return points;
}
