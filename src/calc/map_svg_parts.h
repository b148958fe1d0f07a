#pragma once
// The parts both maps' SVG documents share: the frame of the document, the embedded picture,
// lines through projected places, the sun, the path's ends and the entry marks.
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/map_scene.h"

// Where a place lands in the document, or nothing when the map does not show it.
using MapProjection = std::function<std::optional<std::pair<double, double>>(const GeoPoint&)>;

// Room above a map for its two title lines.
inline constexpr double kMapTitleHeight = 48;

// "<?xml ...><svg ...>" of a width x height document, with a white background and the scene's
// title and moment on two lines.
void BeginMapSvg(std::ostringstream& svg, double width, double height, const MapScene& scene);

// The PNG picture as an <image> of its own size at (x, y), embedded as a data: URI.
void MapPicture(std::ostringstream& svg, double x, double y, int width, int height, const std::string& png);

// Path data through the projected places of the strokes, one after the other; a step longer
// than `longestStep` (from one edge of the world map to the other, or across the antipode of an
// azimuthal map) starts a new line.
std::string ProjectedLine(const std::vector<MapStroke>& strokes, const MapProjection& project, double longestStep);

// The rectangle, in document coordinates, that labels stay inside.
struct MapBounds {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The box a label takes at (x, y) with this text-anchor ("start", "middle", "end"),
// `characters` code page 437 characters long, at this font size.
MapBounds LabelArea(double x, double y, const std::string& anchor, std::size_t characters, double fontSize = 10);

// Whether two labels' boxes meet or come closer than the gap labels keep between them.
bool Overlap(const MapBounds& a, const MapBounds& b);

// The gray-line band's edges, the subsolar point, the path with its ends and the entries, with
// the ids and classes the maps' readers look for. An entry's label goes beside its mark where it
// covers no other label or mark, nor the map's own labels of `otherLabels`, and stays inside
// `bounds`; where no such place is left, the mark goes without its label (the entries are listed
// on stdout). Gray-line entries are labelled first.
void SceneLines(std::ostringstream& svg, const MapScene& scene, const MapProjection& project, double longestStep,
                const MapBounds& bounds, const std::vector<MapBounds>& otherLabels = {});

// Room below a map for its legend, when the scene has one.
double LegendHeight(const MapScene& scene);

// The scene's legend, a row of colour steps with their labels under its title, from (x, y)
// across `width`.
void MapLegendSvg(std::ostringstream& svg, double x, double y, double width, const MapScene& scene);

// The credit line at (x, y) and the end of the document.
void EndMapSvg(std::ostringstream& svg, double x, double y, const MapScene& scene);
