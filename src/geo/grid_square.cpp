#include "geo/grid_square.h"

#include <cctype>
#include <cmath>

#include "geo/angles.h"
#include "numtext/plain_text.h"

namespace {

// Subsquares per degree: 12 across in longitude (5'), 24 up in latitude (2.5').
constexpr int kSubsquaresPerLonDegree = 12;
constexpr int kSubsquaresPerLatDegree = 24;
constexpr int kSubsquaresPerField = 240;  // 20 degrees of longitude, 10 of latitude
constexpr int kSubsquaresPerSquare = 24;  // 2 degrees of longitude, 1 of latitude
constexpr int kSubsquaresPerSide = 24;    // subsquare letters A ... X
// A point this close south or west of a boundary counts as on it: float noise from a
// degree/radian round trip of a whole-degree position stays well below it.
constexpr double kBoundaryToleranceDegrees = 0.0001;

// Subsquare index, counted from the south-west edge, of a distance in degrees from that edge.
// Exact in double for any 32-bit input, so a point on a boundary is classified without noise.
int SubsquareIndex(double degreesFromEdge, int perDegree) {
  return static_cast<int>(std::floor((degreesFromEdge + kBoundaryToleranceDegrees) * perDegree));
}

}  // namespace

std::string GridSquareOf(float latitude, float longitude, bool sixDigitGrid) {
  if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180)) return {};
  // East of 180 W, and north of 90 S, in degrees.
  const int x = SubsquareIndex(180.0 - longitude, kSubsquaresPerLonDegree);
  const int y = SubsquareIndex(90.0 + latitude, kSubsquaresPerLatDegree);
  std::string text;
  text += static_cast<char>('A' + x / kSubsquaresPerField);
  text += static_cast<char>('A' + y / kSubsquaresPerField);
  text += static_cast<char>('0' + x % kSubsquaresPerField / kSubsquaresPerSquare);
  text += static_cast<char>('0' + y % kSubsquaresPerField / kSubsquaresPerSquare);
  if (sixDigitGrid) {
    text += static_cast<char>('A' + x % kSubsquaresPerSide);
    text += static_cast<char>('A' + y % kSubsquaresPerSide);
  }
  return text;
}

namespace {

bool InRange(char c, char first, char last) { return c >= first && c <= last; }

// How many leading pairs of the characters stand in their places: field letters A-R, then
// square digits, then (in six-character mode) subsquare letters A-X.
int PairsInPlace(const std::string& c, bool sixDigitGrid) {
  if (c.size() < 2 || !InRange(c[0], 'A', 'R') || !InRange(c[1], 'A', 'R')) return 0;
  if (c.size() < 4 || !InRange(c[2], '0', '9') || !InRange(c[3], '0', '9')) return 1;
  if (!sixDigitGrid || c.size() < 6 || !InRange(c[4], 'A', 'X') || !InRange(c[5], 'A', 'X')) return 2;
  return 3;
}

// The centre of the unit made of the first `pairs` pairs (1 field, 2 square, 3 subsquare),
// each coordinate rounded to .01 degree.
GeoPoint CentreOfPairs(const std::string& c, int pairs) {
  // Character codes as in the field order: the longitude runs west to east with its sign
  // turned round. The integer parts are exact; the subsquare fractions are real arithmetic.
  const int lonBase = 1480 - 20 * c[0];  // 180 - 20 * field letter
  const int latBase = 10 * c[1] - 740;   // 10 * field letter - 90
  double lon = 0, lat = 0;
  if (pairs == 1) {
    lon = lonBase - 10;  // half a 20-degree field east of its west edge
    lat = latBase + 5;
  } else {
    const int lonSquare = 2 * c[2] - 96;  // 2 * square digit
    const int latDigit = c[3] - 48;
    if (pairs == 3) {
      lon = lonBase - lonSquare - (c[4] - 65) / 12.0 - double{0.0416667f};
      lat = latBase + latDigit + (c[5] - 65) / 24.0 + double{0.0208333f};
    } else {
      lon = lonBase - lonSquare - 1;
      lat = latBase + latDigit + .5;
    }
  }
  const float lonDegrees = RoundTo(static_cast<float>(lon), 2);
  const float latDegrees = RoundTo(static_cast<float>(lat), 2);
  return GeoPoint{DegToRad(latDegrees), DegToRad(lonDegrees)};
}

}  // namespace

std::optional<GeoPoint> GridSquareCentre(const std::string& text, bool sixDigitGrid) {
  const std::size_t width = sixDigitGrid ? 6 : 4;
  if (text.size() < width) return std::nullopt;
  std::string c(text.begin(), text.begin() + 4);
  if (sixDigitGrid) {
    c += text[4];
    c += text.back();  // the sixth character is the text's last one
  }
  c = UpperCaseText(c);
  const int pairs = PairsInPlace(c, sixDigitGrid);
  if (pairs < (sixDigitGrid ? 3 : 2)) return std::nullopt;
  return CentreOfPairs(c, pairs);
}

std::optional<GeoPoint> TypedGridSquareCentre(const std::string& text, bool sixDigitGrid) {
  const std::string c = UpperCaseText(text);
  const int pairs = PairsInPlace(c, sixDigitGrid);
  if (pairs == 0) return std::nullopt;
  return CentreOfPairs(c, pairs);
}
