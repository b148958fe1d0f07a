#pragma once
// What a map draws over its picture, as places on the Earth: the sun, the edges of the gray-line
// band, a great-circle path and the marked database entries. Angles are radians, latitude north
// positive, longitude WEST positive.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geo/great_circle.h"
#include "sun/sun_altitude.h"

// One stroke of a line: places with longitudes in -pi ... pi, drawn one after the other. A line
// that crosses the 180 degree meridian is cut there into strokes that end and start on it.
using MapStroke = std::vector<GeoPoint>;

struct MapEntry {
  std::string prefix;
  GeoPoint place;
  SunSide side = SunSide::Day;
};

struct MapPath {
  GeoPoint from;
  GeoPoint to;
  std::vector<MapStroke> strokes;  // from ... to
};

// A map's colour scale: each step's colour ("#rrggbb") and its label, low to high, under a title.
struct MapLegend {
  std::string title;  // "REL on 20 m"
  struct Step {
    std::string colour;
    std::string label;
  };
  std::vector<Step> steps;
  std::string none;  // the label of the points shown without a colour ("no mode"); empty for none
};

struct MapScene {
  std::string title;   // "Great circles from ..."
  std::string moment;  // "Mar 20, 2023 at 12:00 UTC"
  std::string credit;  // the pictures' source; empty when drawn without them
  GeoPoint subsolar;
  std::vector<MapStroke> terminator;  // closed line: the sun on the horizon
  std::vector<MapStroke> bandEdge;    // closed line: the sun GrayLineBandDepth degrees below it
  std::optional<MapPath> path;
  std::optional<GeoPoint> home;  // the home station's mark
  std::vector<MapEntry> entries;
  MapLegend legend;  // drawn below the map when it has steps
};

// A map as written: the SVG document (its PNG is the same document drawn, RasteriseSvg).
struct DrawnMap {
  std::string svg;
};

// Fills the scene's terminator and band edge from its subsolar point.
void AddSunLines(MapScene& scene);

// A line on the Earth: its place at each t from 0 to 1.
using EarthCurve = std::function<GeoPoint(double t)>;

// The curve at `steps` + 1 evenly spaced t, longitudes brought into -pi ... pi, cut where it
// crosses the 180 degree meridian; the place of each crossing is found by halving the step
// around it, so both strokes end on the meridian at the curve's own latitude. A closed curve
// (its place at 1 is its place at 0) has its last stroke joined to its first.
std::vector<MapStroke> CutAtDateLine(const EarthCurve& curve, int steps, bool closed);

// The line where the sun stands pi/2 - distance high: the circle at distance angle `distance`
// from the subsolar point (DestinationPoint on every bearing), cut at the date line.
std::vector<MapStroke> SunCircle(const GeoPoint& subsolar, float distance);

// The great circle from `from` to `to`, a point at least every degree, both ends included: the
// short path, or with `longPath` the long path, leaving on the opposite bearing and going round
// the other way; cut at the date line.
std::vector<MapStroke> GreatCircleStrokes(const GeoPoint& from, const GeoPoint& to, bool longPath);
