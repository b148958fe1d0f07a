#include "tools/calc/map_svg_parts.h"

#include <cmath>

#include "tools/calc/svg_elements.h"

namespace {

const char* kTerminatorStyle = "fill=\"none\" stroke=\"#f4d03f\" stroke-width=\"1.5\"";
const char* kBandEdgeStyle = "fill=\"none\" stroke=\"#f4d03f\" stroke-width=\"1\" stroke-dasharray=\"4 3\"";
const char* kPathStyle = "fill=\"none\" stroke=\"#e74c3c\" stroke-width=\"2\"";
const char* kEndStyle = "fill=\"#e74c3c\" stroke=\"white\" stroke-width=\"1\"";

void Circle(std::ostringstream& svg, const std::string& attributes, std::pair<double, double> at, double r,
            const std::string& style) {
  svg << "<circle " << attributes << " cx=\"" << Number(at.first) << "\" cy=\"" << Number(at.second) << "\" r=\""
      << Number(r) << "\" " << style << "/>\n";
}

// Where the place lands, or nothing when it is not a point of the document: a place with a NaN
// coordinate (a damaged position) is never drawn as "nan" or as a cut giant number.
std::optional<std::pair<double, double>> Placed(const MapProjection& project, const GeoPoint& place) {
  const auto at = project(place);
  if (!at || !std::isfinite(at->first) || !std::isfinite(at->second)) return std::nullopt;
  return at;
}

}  // namespace

void BeginMapSvg(std::ostringstream& svg, double width, double height, const MapScene& scene) {
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(width) << "\" height=\"" << Number(height)
      << "\" viewBox=\"0 0 " << Number(width) << " " << Number(height)
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  Text(svg, width / 2, 20, "middle", scene.title, " font-size=\"15\"");
  Text(svg, width / 2, 37, "middle", scene.moment);
}

void MapPicture(std::ostringstream& svg, double x, double y, int width, int height, const std::string& png) {
  svg << "<image id=\"picture\" x=\"" << Number(x) << "\" y=\"" << Number(y) << "\" width=\"" << width
      << "\" height=\"" << height << "\" href=\"data:image/png;base64," << Base64(png) << "\"/>\n";
}

std::string ProjectedLine(const std::vector<GeoPoint>& places, const MapProjection& project, double longestStep,
                          bool closed) {
  std::string d;
  std::optional<std::pair<double, double>> previous;
  std::optional<std::pair<double, double>> first;
  auto step = [&](const std::optional<std::pair<double, double>>& at) {
    const bool joined = previous && at &&
                        std::hypot(at->first - previous->first, at->second - previous->second) <= longestStep;
    if (at) {
      if (!d.empty()) d += ' ';
      d += (joined ? "L" : "M") + Number(at->first) + " " + Number(at->second);
    }
    previous = at;
  };
  for (const GeoPoint& place : places) {
    const auto at = Placed(project, place);
    if (!first) first = at;
    step(at);
  }
  if (closed && first) step(first);
  return d;
}

void SceneLines(std::ostringstream& svg, const MapScene& scene, const MapProjection& project, double longestStep) {
  svg << "<path id=\"band-edge\" d=\"" << ProjectedLine(scene.bandEdge, project, longestStep, true) << "\" "
      << kBandEdgeStyle << "/>\n";
  svg << "<path id=\"terminator\" d=\"" << ProjectedLine(scene.terminator, project, longestStep, true) << "\" "
      << kTerminatorStyle << "/>\n";
  if (const auto sun = Placed(project, scene.subsolar)) {
    Circle(svg, "id=\"subsolar\"", *sun, 7, "fill=\"#f9e79f\" stroke=\"#d68910\" stroke-width=\"2\"");
  }
  if (scene.path) {
    svg << "<path id=\"great-circle\" d=\"" << ProjectedLine(scene.path->points, project, longestStep, false)
        << "\" " << kPathStyle << "/>\n";
    if (const auto from = Placed(project, scene.path->from)) Circle(svg, "id=\"path-from\"", *from, 4.5, kEndStyle);
    if (const auto to = Placed(project, scene.path->to)) Circle(svg, "id=\"path-to\"", *to, 4.5, kEndStyle);
  }
  if (scene.entries.empty()) return;
  svg << "<g id=\"entries\" font-size=\"10\">\n";
  for (const MapEntry& entry : scene.entries) {
    const auto at = Placed(project, entry.place);
    if (!at) continue;
    const bool gray = entry.side == SunSide::GrayLine;
    Circle(svg, "class=\"entry\"", *at, gray ? 3.5 : 2.5,
           gray ? "fill=\"#f5b041\" stroke=\"black\" stroke-width=\"0.8\""
                : "fill=\"white\" stroke=\"black\" stroke-width=\"0.8\"");
    Text(svg, at->first + 5, at->second - 3, "start", entry.prefix,
         " class=\"entry-label\" fill=\"white\" stroke=\"black\" stroke-width=\"2\" paint-order=\"stroke\"");
  }
  svg << "</g>\n";
}

void EndMapSvg(std::ostringstream& svg, double x, double y, const MapScene& scene) {
  if (!scene.credit.empty()) Text(svg, x, y, "end", scene.credit, " font-size=\"10\" fill=\"#555555\"");
  svg << "</svg>\n";
}
