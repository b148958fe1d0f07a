#pragma once
// What a map draws over its picture, as places on the Earth: the sun, the edges of the gray-line
// band, a great-circle path and the marked database entries. Angles are radians, latitude north
// positive, longitude WEST positive.
#include <optional>
#include <string>
#include <vector>

#include "geo/great_circle.h"
#include "sun/sun_altitude.h"

struct MapEntry {
  std::string prefix;
  GeoPoint place;
  SunSide side = SunSide::Day;
};

struct MapPath {
  GeoPoint from;
  GeoPoint to;
  std::vector<GeoPoint> points;  // from ... to
};

struct MapScene {
  std::string title;                 // "Great circles from ..."
  std::string moment;                // "Mar 20, 2023 at 12:00 UTC"
  std::string credit;                // the pictures' source; empty when drawn without them
  GeoPoint subsolar;
  std::vector<GeoPoint> terminator;  // closed ring: the sun on the horizon
  std::vector<GeoPoint> bandEdge;    // closed ring: the sun GrayLineBandDepth degrees below it
  std::optional<MapPath> path;
  std::vector<MapEntry> entries;
};

// A map as written: the SVG document and the PNG picture it holds.
struct DrawnMap {
  std::string svg;
  std::string png;
};

// Fills the scene's terminator and band edge from its subsolar point.
void AddSunLines(MapScene& scene);

// `count` points, one every 360 / count degrees of bearing, at distance angle `distance` from the
// subsolar point: the line where the sun stands pi/2 - distance high (DestinationPoint).
std::vector<GeoPoint> SunRing(const GeoPoint& subsolar, float distance, int count);

// The great circle from `from` to `to`, a point at least every degree, both ends included: the
// short path, or with `longPath` the long path, leaving on the opposite bearing and going round
// the other way.
std::vector<GeoPoint> GreatCirclePoints(const GeoPoint& from, const GeoPoint& to, bool longPath);
