/*
 * Draws the map in two layers that must agree: a painted raster, and SVG lines and labels over it.
 * DrawWorldMap has PaintMap ask WorldMapPixels for the place behind each pixel, encodes the result
 * as PNG and hands it to WorldMapSvg, whose x and y functions do the reverse, from degrees to
 * document coordinates. Longitudes count positive to the west in both directions, so a change to
 * one mapping needs the same change in the other.
 */
#include "calc/world_map.h"

#include <cmath>
#include <cstdlib>

#include "calc/map_svg_parts.h"
#include "calc/svg_elements.h"
#include "geo/angles.h"
#include "geo/geo_constants.h"

namespace {

constexpr double kLeft = 40, kTop = kMapTitleHeight, kRight = 14, kBottom = 40;  // margins around the picture
constexpr int kGraticuleStep = 30;                                               // degrees

// "60N", "30S", "0", "150W", "120E": a graticule label, west positive.
std::string DegreesLabel(int degrees, char positive, char negative) {
  // The sign picks the letter and is then dropped: -150 with 'W' and 'E' gives \"150E\".
  if (degrees == 0) return "0";
  return std::to_string(std::abs(degrees)) + (degrees > 0 ? positive : negative);
}

// The point shown at each pixel of the picture.
PixelPlace WorldMapPixels(int width, int height) {
  // The half pixel aims at the pixel's centre. At width 720 a pixel covers half a degree, so
  // column 0 is 179.75 W and column 719 is 179.75 E. The result is always true because the map
  // fills its whole rectangle.
  return [width, height](int x, int y, GeoPoint& point) {
    point.longitude = static_cast<float>(geo::kPi - (x + 0.5) * geo::kTwoPi / width);
    point.latitude = static_cast<float>(geo::kHalfPi - (y + 0.5) * geo::kPi / height);
    return true;
  };
}

std::string WorldMapSvg(const MapScene& scene, int width, int height, const std::string& png) {
  const double w = width, h = height;
  // West positive means that 180 W falls on the left margin, 0 in the middle and 180 E, as -180,
  // on the right edge.
  auto x = [&](double westDegrees) { return kLeft + (180 - westDegrees) / 360 * w; };
  auto y = [&](double northDegrees) { return kTop + (90 - northDegrees) / 180 * h; };
  const MapProjection project = [&](const GeoPoint& p) -> std::optional<std::pair<double, double>> {
    return std::pair{x(RadToDeg(p.longitude)), y(RadToDeg(p.latitude))};
  };

  std::ostringstream svg;
  const double legend = LegendHeight(scene);
  BeginMapSvg(svg, kLeft + w + kRight, kTop + h + kBottom + legend, scene);
  // Placed before the graticule and the scene's lines, which would otherwise be hidden under it.
  MapPicture(svg, kLeft, kTop, width, height, png);

  std::string grid;
  // At width 480 a 30 degree step is exactly 40 pixels and each meridian is labelled. At 360 it is
  // only 30 pixels, so labels go to multiples of 60, while the lines stay 30 degrees apart.
  const int labelStep = w / 12 < 40 ? 2 * kGraticuleStep : kGraticuleStep;  // room for "150W"
  // Starts and stops short of 180 on both sides, where the frame drawn below already marks the
  // edge.
  for (int lon = -180 + kGraticuleStep; lon < 180; lon += kGraticuleStep) {
    grid += "M" + Number(x(lon)) + " " + Number(kTop) + " V" + Number(kTop + h) + " ";
    if (lon % labelStep == 0) Text(svg, x(lon), kTop + h + 15, "middle", DegreesLabel(lon, 'W', 'E'));
  }
  for (int lat = -90 + kGraticuleStep; lat < 90; lat += kGraticuleStep) {
    grid += "M" + Number(kLeft) + " " + Number(y(lat)) + " H" + Number(kLeft + w) + " ";
    Text(svg, kLeft - 6, y(lat) + 4, "end", DegreesLabel(lat, 'N', 'S'));
  }
  // Each piece ends with a blank; the last one is dropped. The loop bounds are constants, so the
  // text is never empty here.
  grid.pop_back();
  svg << "<path id=\"graticule\" d=\"" << grid << "\" fill=\"none\" stroke=\"white\" stroke-opacity=\"0.45\"/>\n";
  svg << "<rect x=\"" << Number(kLeft) << "\" y=\"" << Number(kTop) << "\" width=\"" << width << "\" height=\""
      << height << "\" fill=\"none\" stroke=\"#555555\"/>\n";

  SceneLines(svg, scene, project, w / 2, {kLeft, kTop, kLeft + w, kTop + h});
  MapLegendSvg(svg, kLeft, kTop + h + 24, w, scene);
  EndMapSvg(svg, kLeft + w, kTop + h + 32 + legend, scene);
  return svg.str();
}

}  // namespace

DrawnMap DrawWorldMap(const MapScene& scene, const MapPictures& pictures, int width, const PixelTint& tint) {
  // Half the width gives 360 degrees across and 180 down the same scale: 720 by 360 is 2 pixels
  // per degree both ways. An odd width rounds the height down.
  const int height = width / 2;
  DrawnMap map;
  // The raster and the SVG must get the same width and height, or coastlines and lines would drift
  // apart.
  const std::string picture =
      EncodePng(PaintMap(width, height, pictures, scene.subsolar, WorldMapPixels(width, height), tint));
  map.svg = WorldMapSvg(scene, width, height, picture);
  return map;
}
