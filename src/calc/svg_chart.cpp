/*
 * Both charts are built the same way: ScaleTop picks a rounded frequency scale, small lambdas turn
 * a value into pixel coordinates, and the elements are appended to one string stream. SVG paints
 * in document order, so the background comes first, then grid and labels, and the curves are laid
 * over them. CurvePath is shared by both charts and gets the geometry through its place argument.
 * MUF alone sets the scale, and FOT is drawn on the same one.
 */
#include "calc/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "calc/svg_elements.h"
#include "geo/angles.h"
#include "propagation/amateur_bands.h"

namespace {

// The largest finite value of the curves, at least `floor`, rounded up to a whole `step`.
template <std::size_t N>
double ScaleTop(const std::array<float, N>& values, double floor, double step) {
  // With floor 30 and step 5, a highest value of 31.2 gives 31.2 / 5 = 6.24, rounded up to 7
  // steps, so 35. If no value is finite the result comes from the floor alone, which keeps the
  // later divisions by the scale away from zero.
  double top = floor;
  for (float v : values) {
    // An infinite value would otherwise win the maximum and make the scale infinite.
    if (std::isfinite(v)) top = std::max(top, double(v));
  }
  return std::ceil(top / step) * step;
}

// A path through the points whose value is finite; a gap starts a new stretch.
template <std::size_t N, typename Place>
std::string CurvePath(const std::array<float, N>& values, Place place, bool closed) {
  std::string path;
  // True while the previous point was drawn. The values 5, 6, NaN, 7 give move, line, nothing,
  // move: the pen is lifted over the gap instead of joining 6 to 7.
  bool drawing = false;
  for (std::size_t i = 0; i < N; ++i) {
    if (!std::isfinite(values[i])) {
      drawing = false;
      continue;
    }
    const auto [x, y] = place(i, double(values[i]));
    path += (drawing ? " L" : (path.empty() ? "M" : " M")) + Number(x) + " " + Number(y);
    drawing = true;
  }
  // With all values finite, Z joins the last point back to the first, as a full circle of bearings
  // needs. An empty path gets none, because path data must begin with a move.
  if (closed && !path.empty()) path += " Z";
  return path;
}

const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const char* const kMufStyle = "fill=\"none\" stroke=\"#c0392b\" stroke-width=\"2.5\"";
const char* const kFotStyle = "fill=\"none\" stroke=\"#2471a3\" stroke-width=\"2.5\"";

// The sample strokes use the same style strings as the curves, so a change of colour reaches both.
void Legend(std::ostringstream& svg, double x, double y) {
  Line(svg, x, y, x + 24, y, kMufStyle);
  Text(svg, x + 30, y + 4, "start", "MUF");
  Line(svg, x + 80, y, x + 104, y, kFotStyle);
  Text(svg, x + 110, y + 4, "start", "FOT");
}

}  // namespace

std::string ForecastChartSvg(const std::string& title, const std::array<float, 24>& muf,
                             const std::array<float, 24>& fot) {
  constexpr double kWidth = 760, kHeight = 460;
  constexpr double kLeft = 70, kRight = 690, kTop = 50, kBottom = 390;
  const double top = ScaleTop(muf, 30, 5);
  // 24 hours span 23 intervals, so hour 0 falls on the left axis at 70 and hour 23 on the right
  // edge at 690; hour 12 lands at about 393.5.
  auto x = [&](double hour) { return kLeft + hour * (kRight - kLeft) / 23; };
  // SVG y grows downwards, hence the subtraction: with top 35, 0 MHz is at 390, 17.5 at 220 and 35
  // at 50.
  auto y = [&](double mhz) { return kBottom - mhz * (kBottom - kTop) / top; };

  std::ostringstream svg;
  svg << kHeader << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  Text(svg, kWidth / 2, 28, "middle", title, " font-size=\"15\"");

  for (double mhz = 0; mhz <= top; mhz += 5) {
    Line(svg, kLeft, y(mhz), kRight, y(mhz), "stroke=\"#e5e5e5\"");
    // Number writes one decimal, and the two characters cut off are its \".0\": \"15.0\" becomes
    // \"15\".
    Text(svg, kLeft - 8, y(mhz) + 4, "end", Number(mhz).substr(0, Number(mhz).size() - 2));
  }
  for (int hour = 0; hour <= 23; hour += 2) {
    Line(svg, x(hour), kBottom, x(hour), kBottom + 5, "stroke=\"black\"");
    Text(svg, x(hour), kBottom + 19, "middle", (hour < 10 ? "0" : "") + std::to_string(hour));
  }
  for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
    // A band above the scale would land over the frame, in the title's space.
    if (AmateurBands[b] > top) continue;
    Line(svg, kLeft, y(AmateurBands[b]), kRight, y(AmateurBands[b]),
         "stroke=\"#27ae60\" stroke-width=\"1\" stroke-dasharray=\"5 4\"");
    Text(svg, kRight + 6, y(AmateurBands[b]) + 4, "start", AmateurBandNames[b], " fill=\"#1e8449\"");
  }
  // The axes follow the grid lines so that the black covers the grey where they coincide.
  Line(svg, kLeft, kBottom, kRight, kBottom, "stroke=\"black\"");
  Line(svg, kLeft, kBottom, kLeft, kTop, "stroke=\"black\"");
  Text(svg, (kLeft + kRight) / 2, kBottom + 40, "middle", "UTC hour");
  Text(svg, 20, (kTop + kBottom) / 2, "middle", "MHz",
       " transform=\"rotate(-90 20 " + Number((kTop + kBottom) / 2) + ")\"");

  auto place = [&](std::size_t hour, double mhz) { return std::pair{x(double(hour)), y(mhz)}; };
  svg << "<path d=\"" << CurvePath(muf, place, false) << "\" " << kMufStyle << "/>\n";
  svg << "<path d=\"" << CurvePath(fot, place, false) << "\" " << kFotStyle << "/>\n";
  Legend(svg, kLeft + 10, kTop - 12);
  svg << "</svg>\n";
  return svg.str();
}

std::string RadialChartSvg(const std::string& title, const std::array<float, 36>& muf,
                           const std::array<float, 36>& fot) {
  constexpr double kSize = 560, kCentreX = 280, kCentreY = 300, kRadius = 210;
  const double top = ScaleTop(muf, 30, 10);
  // Compass bearings start at north and run clockwise, so sine gives x and the negated cosine
  // gives y. At full scale, bearing 0 is (280, 90) and bearing 90 is (490, 300).
  auto point = [&](double bearingDegrees, double mhz) {
    const double angle = DegToRad(float(bearingDegrees));
    const double r = mhz / top * kRadius;
    return std::pair{kCentreX + r * std::sin(angle), kCentreY - r * std::cos(angle)};
  };

  std::ostringstream svg;
  svg << kHeader << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSize << "\" height=\"" << kSize + 30
      << "\" viewBox=\"0 0 " << kSize << " " << kSize + 30 << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  Text(svg, kSize / 2, 28, "middle", title, " font-size=\"15\"");

  // The scale is a multiple of 10, so the last ring has exactly the full radius. With top 50 the
  // rings are 42 pixels apart.
  for (double mhz = 10; mhz <= top; mhz += 10) {
    svg << "<circle cx=\"" << Number(kCentreX) << "\" cy=\"" << Number(kCentreY) << "\" r=\""
        << Number(mhz / top * kRadius) << "\" fill=\"none\" stroke=\"#dddddd\"/>\n";
    Text(svg, kCentreX + 4, kCentreY - mhz / top * kRadius - 3, "start", std::to_string(int(mhz)) + " MHz",
         " fill=\"#777777\" font-size=\"10\"");
  }
  for (int bearing = 0; bearing < 360; bearing += 30) {
    const auto [x, y] = point(bearing, top);
    Line(svg, kCentreX, kCentreY, x, y, "stroke=\"#dddddd\"");
    // 1.09 times the scale puts the label at a radius of 228.9 pixels, just outside the outer ring
    // of 210.
    const auto [lx, ly] = point(bearing, top * 1.09);
    Text(svg, lx, ly + 4, "middle", std::to_string(bearing));
  }
  // 36 values at 10 degree steps end at 350, so the curve needs closing to get back to north.
  auto place = [&](std::size_t i, double mhz) { return point(10.0 * double(i), mhz); };
  svg << "<path d=\"" << CurvePath(muf, place, true) << "\" " << kMufStyle << "/>\n";
  svg << "<path d=\"" << CurvePath(fot, place, true) << "\" " << kFotStyle << "/>\n";
  Legend(svg, 20, kSize + 12);
  Text(svg, kSize - 20, kSize + 16, "end", "bearing in degrees from true north");
  svg << "</svg>\n";
  return svg.str();
}
