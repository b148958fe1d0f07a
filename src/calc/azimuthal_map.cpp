#include "calc/azimuthal_map.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/map_svg_parts.h"
#include "calc/svg_elements.h"
#include "geo/angles.h"
#include "geo/azimuthal_projection.h"
#include "geo/distance_unit.h"
#include "geo/geo_constants.h"
#include "numtext/number_text.h"

namespace {

constexpr double kMargin = 30, kTop = kMapTitleHeight + 18, kBottom = 40;  // around the disc
constexpr int kSpokeStep = 30;                                             // degrees
constexpr double kBearingFontSize = 12;                                    // the document's own

struct RingSpacing {
  double miles;      // between two rings, statute miles
  double step;       // the same in the ring unit
  const char* unit;  // " mi", " km"
};

RingSpacing Spacing(DistanceUnit unit) {
  if (unit == DistanceUnit::kKilometres) return {5000 / kKilometresPerMile, 5000, " km"};
  return {2500, 2500, " mi"};
}

// The point shown at each pixel of the picture; none outside the disc.
PixelPlace AzimuthalMapPixels(const GeoPoint& centre, int width) {
  return [centre, width](int x, int y, GeoPoint& point) {
    const double half = width / 2.0;
    const AzimuthalPosition position = {static_cast<float>((x + 0.5 - half) / half),
                                        static_cast<float>((half - y - 0.5) / half)};
    return UnprojectAzimuthal(centre, position, point);
  };
}

std::string AzimuthalMapSvg(const MapScene& scene, const GeoPoint& centre, DistanceUnit rings, int width,
                            const std::string& png) {
  const double radius = width / 2.0;
  const double cx = kMargin + radius, cy = kTop + radius;
  const MapProjection project = [&](const GeoPoint& p) -> std::optional<std::pair<double, double>> {
    const AzimuthalPosition at = ProjectAzimuthal(centre, p);
    return std::pair{cx + radius * at.east, cy - radius * at.north};
  };

  std::ostringstream svg;
  const double legend = LegendHeight(scene);
  BeginMapSvg(svg, 2 * kMargin + width, kTop + width + kBottom + legend, scene);
  MapPicture(svg, kMargin, kTop, width, width, png);

  // The bearings beyond the rim, every spoke's.
  std::string spokes;
  std::vector<MapBounds> bearingLabels;
  for (int bearing = 0; bearing < 360; bearing += kSpokeStep) {
    const double angle = bearing * geo::kPi / geo::kDegreesPerHalfTurn;
    const double sx = std::sin(angle), sy = -std::cos(angle);
    spokes += (spokes.empty() ? "M" : " M") + Number(cx) + " " + Number(cy) + " L" + Number(cx + radius * sx) + " " +
              Number(cy + radius * sy);
    const double x = cx + (radius + 15) * sx, y = cy + (radius + 15) * sy + 4;
    const std::string label = std::to_string(bearing);
    bearingLabels.push_back(LabelArea(x, y, "middle", label.size(), kBearingFontSize));
    Text(svg, x, y, "middle", label, " class=\"bearing-label\"");
  }

  // Rings at whole steps inside the antipode's distance, half a turn of arc. A ring's label goes
  // above it, else just inside it (a ring close to the rim), else is left out: it never covers a
  // bearing.
  const double rimMiles = geo::kDegreesPerHalfTurn * double{geo::MilesPerDegree};
  const RingSpacing spacing = Spacing(rings);
  std::vector<MapBounds> ringLabels;  // kept clear of the entries' labels
  for (int i = 1; i * spacing.miles < rimMiles; ++i) {
    const double r = radius * i * spacing.miles / rimMiles;
    svg << "<circle class=\"ring\" cx=\"" << Number(cx) << "\" cy=\"" << Number(cy) << "\" r=\"" << Number(r)
        << "\" fill=\"none\" stroke=\"white\" stroke-opacity=\"0.55\" stroke-dasharray=\"3 3\"/>\n";
    std::string label = PatternNumber("#####,", i * spacing.step);
    label.erase(0, label.find_first_not_of(' '));
    label += spacing.unit;
    for (const double y : {cy - r - 3, cy - r + 11}) {
      const MapBounds area = LabelArea(cx + 3, y, "start", label.size());
      if (std::any_of(bearingLabels.begin(), bearingLabels.end(),
                      [&](const MapBounds& b) { return Overlap(area, b); })) {
        continue;
      }
      ringLabels.push_back(area);
      Text(svg, cx + 3, y, "start", label,
           " class=\"ring-label\" font-size=\"10\" fill=\"white\" stroke=\"black\" stroke-width=\"2\" "
           "paint-order=\"stroke\"");
      break;
    }
  }
  svg << "<path id=\"spokes\" d=\"" << spokes << "\" fill=\"none\" stroke=\"white\" stroke-opacity=\"0.45\"/>\n";
  svg << "<circle id=\"rim\" cx=\"" << Number(cx) << "\" cy=\"" << Number(cy) << "\" r=\"" << Number(radius)
      << "\" fill=\"none\" stroke=\"#555555\"/>\n";

  SceneLines(svg, scene, project, radius, {kMargin, kTop, kMargin + width, kTop + width}, ringLabels);
  svg << "<circle id=\"centre\" cx=\"" << Number(cx) << "\" cy=\"" << Number(cy)
      << "\" r=\"3\" fill=\"black\" stroke=\"white\"/>\n";
  MapLegendSvg(svg, kMargin, kTop + width + 24, width, scene);
  EndMapSvg(svg, kMargin + width, kTop + width + 32 + legend, scene);
  return svg.str();
}

}  // namespace

DrawnMap DrawAzimuthalMap(const MapScene& scene, const MapPictures& pictures, const GeoPoint& centre,
                          DistanceUnit rings, int width, const PixelTint& tint) {
  DrawnMap map;
  const std::string picture =
      EncodePng(PaintMap(width, width, pictures, scene.subsolar, AzimuthalMapPixels(centre, width), tint));
  map.svg = AzimuthalMapSvg(scene, centre, rings, width, picture);
  return map;
}
