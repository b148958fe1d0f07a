#include "geo/great_circle.h"

#include <cmath>

#include "geo/angles.h"
#include "geo/geo_constants.h"

// Notation: s and c prefixes are sine and cosine; 1 is the start point, 2 the far point.

GreatCirclePath GreatCircle(float lat1, float lat2, float lon1, float lon2) {
  const double dLon = static_cast<double>(lon2) - lon1;
  const double s1 = std::sin(double{lat1}), c1 = std::cos(double{lat1});
  const double s2 = std::sin(double{lat2}), c2 = std::cos(double{lat2});
  // The cosine is stored in 32 bits: for identical points it rounds to exactly 1 and the clamp
  // of ArcCos then gives the smallest distance angle.
  const float k = static_cast<float>(s1 * s2 + c1 * c2 * std::cos(dLon));
  const float d = ArcCos(k);
  const float t = static_cast<float>((s2 - s1 * std::cos(double{d})) / (std::sin(double{d}) * c1));
  float b = ArcCos(t);
  // West-positive longitudes: a far point to the west puts the bearing in the western half.
  if (std::sin(dLon) > 0) b = static_cast<float>(geo::kTwoPi - b);
  return {d, b};
}

GeoPoint DestinationPoint(float lat1, float lon1, float distance, float bearing) {
  double b = bearing;
  if (std::isfinite(b) && (b < 0 || b >= geo::kTwoPi)) {
    b -= geo::kTwoPi * std::floor(b / geo::kTwoPi);
    if (b >= geo::kTwoPi) b = 0;  // a tiny negative bearing can round up to a whole turn
  }
  const double sd = std::sin(double{distance}), cd = std::cos(double{distance});
  const double s1 = std::sin(double{lat1}), c1 = std::cos(double{lat1});
  const float lat2 = ArcSin(static_cast<float>(std::cos(b) * sd * c1 + s1 * cd));
  const float delta = ArcCos(static_cast<float>((cd - std::sin(double{lat2}) * s1) / (std::cos(double{lat2}) * c1)));
  double lon2 = std::nan("");
  if (b >= 0 && b <= geo::kPi) {
    lon2 = static_cast<double>(lon1) - delta;  // going east lowers a west-positive longitude
  } else if (b > geo::kPi && b < geo::kTwoPi) {
    lon2 = static_cast<double>(lon1) + delta;
  }
  float lon = static_cast<float>(lon2);
  if (double{lon} >= geo::kPi) lon = static_cast<float>(lon - geo::kTwoPi);
  return {lat2, lon};
}

PathFigureValues PathFigures(float distance, float bearing) {
  PathFigureValues out;
  out.shortDistance = RoundTo(static_cast<float>(RadToDeg(distance) * static_cast<double>(geo::MilesPerDegree)), 0);
  out.shortBearing = RoundTo(RadToDeg(bearing), 0);
  float longAngle = distance;
  float longBearing = bearing;
  TurnToLongPath(longAngle, longBearing);
  out.longDistance = RoundTo(static_cast<float>(RadToDeg(longAngle) * static_cast<double>(geo::MilesPerDegree)), 0);
  out.longBearing = RoundTo(RadToDeg(longBearing), 0);
  return out;
}
