#include "calc/map_scene.h"

#include <algorithm>
#include <cmath>

#include "geo/angles.h"
#include "geo/geo_constants.h"

namespace {

constexpr double kOneDegree = geo::kPi / geo::kDegreesPerHalfTurn;
constexpr int kRingPoints = 360;       // points of the terminator and the band's edge
constexpr int kCrossingHalvings = 40;  // halvings of a step to find where it crosses the date line

// A longitude in -pi ... pi: DestinationPoint leaves one below -pi as it is.
GeoPoint OnTheMap(GeoPoint place) {
  if (place.longitude < -geo::kPi) place.longitude = static_cast<float>(place.longitude + geo::kTwoPi);
  if (place.longitude > geo::kPi) place.longitude = static_cast<float>(place.longitude - geo::kTwoPi);
  return place;
}

// Whether the way from a to b, the shorter way round in longitude, crosses the 180 degree meridian.
bool CrossesDateLine(const GeoPoint& a, const GeoPoint& b) {
  return std::fabs(double{a.longitude} - double{b.longitude}) > geo::kPi;
}

// The point `s` along the great circle leaving `from` on `bearing`, for s up to a whole turn:
// past a half turn it is the point 2pi - s along the opposite bearing.
GeoPoint AlongGreatCircle(const GeoPoint& from, double bearing, double s) {
  if (s <= geo::kPi) {
    return DestinationPoint(from.latitude, from.longitude, static_cast<float>(s), static_cast<float>(bearing));
  }
  double back = s;
  TurnToLongPath(back, bearing);
  return DestinationPoint(from.latitude, from.longitude, static_cast<float>(back), static_cast<float>(bearing));
}

// The two ends on the date line of a step from t0 (at a) to t1 (at b) that crosses it: the
// latitude where the curve crosses, on a's side and on b's; nothing when, looked at closer, the
// curve changes sides at the Greenwich meridian instead (near a pole the step sweeps far round).
std::optional<std::pair<GeoPoint, GeoPoint>> DateLineCrossing(const EarthCurve& curve, double t0, GeoPoint a, double t1,
                                                              GeoPoint b) {
  for (int i = 0; i < kCrossingHalvings; ++i) {
    const double t = (t0 + t1) / 2;
    const GeoPoint middle = OnTheMap(curve(t));
    if ((middle.longitude < 0) == (a.longitude < 0)) {
      t0 = t;
      a = middle;
    } else {
      t1 = t;
      b = middle;
    }
  }
  if (!CrossesDateLine(a, b)) return std::nullopt;
  const auto latitude = static_cast<float>((double{a.latitude} + double{b.latitude}) / 2);
  const auto edge = [latitude](const GeoPoint& side) {
    return GeoPoint{latitude, static_cast<float>(side.longitude < 0 ? -geo::kPi : geo::kPi)};
  };
  return std::pair{edge(a), edge(b)};
}

}  // namespace

std::vector<MapStroke> CutAtDateLine(const EarthCurve& curve, int steps, bool closed) {
  std::vector<MapStroke> strokes(1);
  GeoPoint previous{};
  bool cut = false;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const GeoPoint place = OnTheMap(curve(t));
    if (i > 0 && (previous.longitude < 0) != (place.longitude < 0)) {
      if (const auto ends = DateLineCrossing(curve, double(i - 1) / steps, previous, t, place)) {
        strokes.back().push_back(ends->first);
        strokes.push_back({ends->second});
        cut = true;
      }
    }
    strokes.back().push_back(place);
    previous = place;
  }
  if (closed && cut) {
    MapStroke& last = strokes.back();
    last.insert(last.end(), strokes.front().begin() + 1, strokes.front().end());
    strokes.erase(strokes.begin());
  }
  return strokes;
}

void AddSunLines(MapScene& scene) {
  const float quarterTurn = DegToRad(90);
  scene.terminator = SunCircle(scene.subsolar, quarterTurn);
  scene.bandEdge = SunCircle(scene.subsolar, quarterTurn + DegToRad(GrayLineBandDepth));
}

std::vector<MapStroke> SunCircle(const GeoPoint& subsolar, float distance) {
  const EarthCurve circle = [subsolar, distance](double t) {
    const double bearing = t >= 1 ? 0 : geo::kTwoPi * t;  // the circle closes where it began
    return DestinationPoint(subsolar.latitude, subsolar.longitude, distance, static_cast<float>(bearing));
  };
  return CutAtDateLine(circle, kRingPoints, true);
}

std::vector<MapStroke> GreatCircleStrokes(const GeoPoint& from, const GeoPoint& to, bool longPath) {
  const GreatCirclePath path = GreatCircle(from.latitude, to.latitude, from.longitude, to.longitude);
  double length = path.distance;
  double bearing = path.bearing;
  if (longPath) TurnToLongPath(length, bearing);
  // A path is at most a whole turn; a NaN length (no path) gets one step, never an integer cast of NaN.
  const int steps = std::isfinite(length) ? std::max(1, static_cast<int>(std::ceil(length / kOneDegree))) : 1;
  const EarthCurve circle = [&](double t) { return t >= 1 ? to : AlongGreatCircle(from, bearing, length * t); };
  return CutAtDateLine(circle, steps, false);
}
