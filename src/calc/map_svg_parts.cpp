/*
 * Writes the parts of a map's SVG document to a stream, in document coordinates with y growing
 * downwards. BeginMapSvg opens the document and EndMapSvg closes it, so the other parts go between
 * them, and since later elements cover earlier ones the picture has to be written before the
 * lines. Places on the Earth pass through the caller's projection, and those it cannot show are
 * skipped. Entry labels are fitted one by one into space that marks and other labels leave free.
 */
#include "calc/map_svg_parts.h"

#include <algorithm>
#include <cmath>

#include "calc/svg_elements.h"

namespace {

const char* const kTerminatorStyle = "fill=\"none\" stroke=\"#f4d03f\" stroke-width=\"1.5\"";
const char* const kBandEdgeStyle = "fill=\"none\" stroke=\"#f4d03f\" stroke-width=\"1\" stroke-dasharray=\"4 3\"";
const char* const kPathStyle = "fill=\"none\" stroke=\"#e74c3c\" stroke-width=\"2\"";
const char* const kEndStyle = "fill=\"#e74c3c\" stroke=\"white\" stroke-width=\"1\"";

// Both attributes and style go into the tag unescaped, so they must be ready-made SVG attribute
// text.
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

// Labels of the entries: font size, and the box a label's text takes, one code page 437 character
// a byte (a little wider than the letters and digits of a prefix in the usual sans-serif faces).
constexpr double kLabelFontSize = 10;
// Measured at kLabelFontSize, from the text's baseline: a five-character label is 32.5 wide and
// reaches 8 above and 2.5 below it.
constexpr double kLabelCharacterWidth = 6.5, kLabelAscent = 8, kLabelDescent = 2.5;
constexpr double kLabelGap = 2;  // between a label's box and another label or mark

// Points into the scene's entries, which must stay in place while the marks are in use.
struct MarkedEntry {
  const MapEntry* entry;
  std::pair<double, double> at;
  double r;
};

struct PlacedLabel {
  double x, y;
  std::string anchor;
  std::string text;
};

// Where a label may go about its mark: right above it first, then right below, left above,
// left below, straight above and straight below.
struct LabelPlace {
  double dx, dy;
  const char* anchor;
};
// Tried in this order. For a mark at (100, 100) the first choice starts the text at (105, 97), the
// second at (105, 110).
constexpr LabelPlace kLabelPlaces[] = {{5, -3, "start"}, {5, 10, "start"},  {-5, -3, "end"},
                                       {-5, 10, "end"},  {0, -7, "middle"}, {0, 15, "middle"}};

// Greedy: each label takes the first place that is inside the bounds and free, and then blocks
// that place for the labels after it. A label with no such place is left out, though its mark is
// still drawn. The marks are taken by value because they are sorted here.
std::vector<PlacedLabel> PlaceLabels(std::vector<MarkedEntry> marks, const MapBounds& bounds,
                                     const std::vector<MapBounds>& otherLabels) {
  // Gray-line entries choose first, so they are the likelier to keep a label in a crowd; the
  // stable sort keeps the scene's order within both groups.
  std::stable_sort(marks.begin(), marks.end(), [](const MarkedEntry& a, const MarkedEntry& b) {
    return (a.entry->side == SunSide::GrayLine) > (b.entry->side == SunSide::GrayLine);
  });
  std::vector<MapBounds> taken;  // the marks, in the order of `marks`, then the other labels
  for (const MarkedEntry& mark : marks) {
    // Filled after the sort, so that taken[i] is the box of marks[i]; the loop below relies on
    // this to recognise a label's own mark.
    taken.push_back({mark.at.first - mark.r, mark.at.second - mark.r, mark.at.first + mark.r, mark.at.second + mark.r});
  }
  taken.insert(taken.end(), otherLabels.begin(), otherLabels.end());
  std::vector<PlacedLabel> labels;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const MarkedEntry& mark = marks[i];
    for (const LabelPlace& place : kLabelPlaces) {
      const double x = mark.at.first + place.dx, y = mark.at.second + place.dy;
      const MapBounds box = LabelArea(x, y, place.anchor, mark.entry->prefix.size());
      if (box.left < bounds.left || box.right > bounds.right || box.top < bounds.top || box.bottom > bounds.bottom) {
        continue;
      }
      bool free = true;
      // A label's own mark does not count as an obstacle. A gray-line mark has radius 3.5 and its
      // first label place starts 5 from the centre, which leaves 1.5, less than kLabelGap, so that
      // place would otherwise be refused.
      for (std::size_t j = 0; j < taken.size() && free; ++j) free = j == i || !Overlap(box, taken[j]);
      if (!free) continue;
      taken.push_back(box);
      labels.push_back({x, y, place.anchor, mark.entry->prefix});
      break;
    }
  }
  return labels;
}

}  // namespace

// The box is estimated from the character count alone, scaled from the size 10 measures. Four
// characters ending at x 100 on baseline 50 take 74 to 100 across and 42 to 52.5 down. An anchor
// other than start or end is treated as middle.
MapBounds LabelArea(double x, double y, const std::string& anchor, std::size_t characters, double fontSize) {
  const double scale = fontSize / kLabelFontSize;
  const double width = kLabelCharacterWidth * scale * double(characters);
  const double left = anchor == "start" ? x : anchor == "end" ? x - width : x - width / 2;
  return {left, y - kLabelAscent * scale, left + width, y + kLabelDescent * scale};
}

// Boxes closer than kLabelGap count as overlapping; a distance of exactly the gap is free. Next to
// a box ending at 100, one starting at 102 fits and one starting at 101.9 does not.
bool Overlap(const MapBounds& a, const MapBounds& b) {
  return a.left < b.right + kLabelGap && b.left < a.right + kLabelGap && a.top < b.bottom + kLabelGap &&
         b.top < a.bottom + kLabelGap;
}

// The viewBox equals the width and height, so one unit of the coordinates used by the other parts
// is one pixel at natural size.
void BeginMapSvg(std::ostringstream& svg, double width, double height, const MapScene& scene) {
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Number(width) << "\" height=\"" << Number(height)
      << "\" viewBox=\"0 0 " << Number(width) << " " << Number(height)
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  Text(svg, width / 2, 20, "middle", scene.title, " font-size=\"15\"");
  Text(svg, width / 2, 37, "middle", scene.moment);
}

// The PNG is embedded as a data URI, so the SVG needs no second file.
void MapPicture(std::ostringstream& svg, double x, double y, int width, int height, const std::string& png) {
  svg << "<image id=\"picture\" x=\"" << Number(x) << "\" y=\"" << Number(y) << "\" width=\"" << width << "\" height=\""
      << height << "\" href=\"data:image/png;base64," << Base64(png) << "\"/>\n";
}

// Builds path data in which M starts a new piece and L continues the current one. A place that
// cannot be shown breaks the line, and so does a jump longer than longestStep: with a limit of 50,
// places at x 10, 30 and 700 on one height give M, L, M.
std::string ProjectedLine(const std::vector<MapStroke>& strokes, const MapProjection& project, double longestStep) {
  std::string d;
  bool drawing = false;  // the last place was shown, at `last`
  std::pair<double, double> last{0, 0};
  for (const MapStroke& stroke : strokes) {
    for (const GeoPoint& place : stroke) {
      const auto at = Placed(project, place);
      if (!at) {
        drawing = false;
        continue;
      }
      // The end of a stroke does not break the line by itself: where both sides of the date line
      // land close together the strokes join, and where they land at opposite edges the distance
      // parts them.
      const bool joined = drawing && std::hypot(at->first - last.first, at->second - last.second) <= longestStep;
      if (!d.empty()) d += ' ';
      d += (joined ? "L" : "M") + Number(at->first) + " " + Number(at->second);
      drawing = true;
      last = *at;
    }
  }
  return d;
}

// Drawn from the bottom up: band edge, terminator, sun, path with its ends, home, then the
// entries. The bounds and otherLabels only steer the entry labels; they do not clip the lines.
void SceneLines(std::ostringstream& svg, const MapScene& scene, const MapProjection& project, double longestStep,
                const MapBounds& bounds, const std::vector<MapBounds>& otherLabels) {
  svg << "<path id=\"band-edge\" d=\"" << ProjectedLine(scene.bandEdge, project, longestStep) << "\" " << kBandEdgeStyle
      << "/>\n";
  svg << "<path id=\"terminator\" d=\"" << ProjectedLine(scene.terminator, project, longestStep) << "\" "
      << kTerminatorStyle << "/>\n";
  if (const auto sun = Placed(project, scene.subsolar)) {
    Circle(svg, "id=\"subsolar\"", *sun, 7, "fill=\"#f9e79f\" stroke=\"#d68910\" stroke-width=\"2\"");
  }
  if (scene.path) {
    svg << "<path id=\"great-circle\" d=\"" << ProjectedLine(scene.path->strokes, project, longestStep) << "\" "
        << kPathStyle << "/>\n";
    if (const auto from = Placed(project, scene.path->from)) Circle(svg, "id=\"path-from\"", *from, 4.5, kEndStyle);
    if (const auto to = Placed(project, scene.path->to)) Circle(svg, "id=\"path-to\"", *to, 4.5, kEndStyle);
  }
  if (scene.home) {
    if (const auto at = Placed(project, *scene.home)) {
      Circle(svg, "id=\"home\"", *at, 5, "fill=\"white\" stroke=\"#e74c3c\" stroke-width=\"2.5\"");
    }
  }
  if (scene.entries.empty()) return;
  svg << "<g id=\"entries\" font-size=\"" << Number(kLabelFontSize) << "\">\n";
  std::vector<MarkedEntry> marks;
  for (const MapEntry& entry : scene.entries) {
    const auto at = Placed(project, entry.place);
    if (!at) continue;
    const bool gray = entry.side == SunSide::GrayLine;
    const double r = gray ? 3.5 : 2.5;
    Circle(svg, "class=\"entry\"", *at, r,
           gray ? "fill=\"#f5b041\" stroke=\"black\" stroke-width=\"0.8\""
                : "fill=\"white\" stroke=\"black\" stroke-width=\"0.8\"");
    // The marks are all written before the first label, so no mark covers a label, and the label
    // search knows every mark.
    marks.push_back({&entry, *at, r});
  }
  for (const PlacedLabel& label : PlaceLabels(marks, bounds, otherLabels)) {
    // With paint-order set to stroke the black outline lies under the white fill, which keeps the
    // letters legible on light and dark ground.
    Text(svg, label.x, label.y, label.anchor, label.text,
         " class=\"entry-label\" fill=\"white\" stroke=\"black\" stroke-width=\"2\" paint-order=\"stroke\"");
  }
  svg << "</g>\n";
}

// Has to agree with MapLegendSvg, whose lowest baseline is at y + 37 and which likewise draws
// nothing without steps.
double LegendHeight(const MapScene& scene) { return scene.legend.steps.empty() ? 0 : 44; }

void MapLegendSvg(std::ostringstream& svg, double x, double y, double width, const MapScene& scene) {
  const MapLegend& legend = scene.legend;
  if (legend.steps.empty()) return;
  svg << "<g id=\"legend\">\n";
  Text(svg, x, y + 10, "start", legend.title, " font-size=\"11\"");
  const std::size_t boxes = legend.steps.size() + (legend.none.empty() ? 0 : 1);
  // The uncoloured box shares the width with the steps. At a width of 600, eleven steps and that
  // box get 50 each; five steps alone would get 120 and are held at 60.
  const double box = std::min(60.0, width / double(boxes));
  for (std::size_t i = 0; i < legend.steps.size(); ++i) {
    const double left = x + box * double(i);
    svg << "<rect class=\"legend-step\" x=\"" << Number(left) << "\" y=\"" << Number(y + 15) << "\" width=\""
        << Number(box) << "\" height=\"10\" fill=\"" << legend.steps[i].colour << "\"/>\n";
    Text(svg, left + box / 2, y + 37, "middle", legend.steps[i].label, " font-size=\"9\"");
  }
  if (!legend.none.empty()) {
    const double left = x + box * double(legend.steps.size()) + 8;
    svg << "<rect x=\"" << Number(left) << "\" y=\"" << Number(y + 15) << "\" width=\"10\" height=\"10\" "
        << "fill=\"none\" stroke=\"#555555\"/>\n";
    Text(svg, left + 14, y + 24, "start", legend.none, " font-size=\"9\"");
  }
  svg << "</g>\n";
}

// The credit ends at x, so x is its right edge.
void EndMapSvg(std::ostringstream& svg, double x, double y, const MapScene& scene) {
  if (!scene.credit.empty()) Text(svg, x, y, "end", scene.credit, " font-size=\"10\" fill=\"#555555\"");
  svg << "</svg>\n";
}
