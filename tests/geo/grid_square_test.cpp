#include "geo/grid_square.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "geo/angles.h"

namespace {

// The plain floor-by-floor arithmetic in 32-bit steps, without the boundary mend: the result
// GridSquareOf must give for every point clear of a boundary.
std::string FloorStepsGridSquare(float lat, float lon, bool six) {
  const float x = static_cast<float>(9 - double{lon} / 20);
  const float y = static_cast<float>(double{lat} / 10 + 9);
  const double xi = std::floor(x), yi = std::floor(y);
  const float xf = static_cast<float>((x - xi) * 10), yf = static_cast<float>((y - yi) * 10);
  const double xd = std::floor(xf), yd = std::floor(yf);
  std::string s = {static_cast<char>(65 + xi), static_cast<char>(65 + yi), static_cast<char>(48 + xd),
                   static_cast<char>(48 + yd)};
  if (six) {
    s += static_cast<char>(65 + std::floor((xf - xd) * 24));
    s += static_cast<char>(65 + std::floor((yf - yd) * 24));
  }
  return s;
}

TEST(GridSquareOf, PublishedSquares) {
  struct Case {
    float lat, lon;
    const char* four;
    const char* six;
  };
  // clang-format off
  const Case cases[] = {
      {40, 75, "FN20", "FN20MA"},         {-33.9f, -151.2f, "QF56", "QF56OC"},
      {35.7f, -139.7f, "PM95", "PM95UQ"}, {45.5f, 122.6f, "CN85", "CN85QM"},
      {40, 7, "IN60", "IN60MA"},          {90, 0, "JS00", "JS00AA"},
      {0, -180, "SJ00", "SJ00AA"},        {0, 180, "AJ00", "AJ00AA"},
      {-90, 180, "AA00", "AA00AA"},       {89.99f, -179.99f, "RR99", "RR99XX"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lat << " " << c.lon);
    EXPECT_EQ(GridSquareOf(c.lat, c.lon, false), c.four);
    EXPECT_EQ(GridSquareOf(c.lat, c.lon, true), c.six);
  }
}

// Regression: the 32-bit steps put 40 N 7 W in IN60LA, west of the boundary it lies on.
TEST(GridSquareOf, BoundaryPointsBelongToTheSquareNorthAndEast) {
  ASSERT_EQ(FloorStepsGridSquare(40, 7, true), "IN60LA");  // the fault being mended
  EXPECT_EQ(GridSquareOf(40, 7, true), "IN60MA");
  // Within 0.0001 degree south or west of the corner: still north and east of it.
  EXPECT_EQ(GridSquareOf(39.99992f, 7.00008f, true), "IN60MA");
  EXPECT_EQ(GridSquareOf(39.9998f, 7, true), "IM69MX");  // 0.0002 south: the field below
  EXPECT_EQ(GridSquareOf(40, 7.0002f, true), "IN60LA");  // 0.0002 west: the square west

  // Every whole-degree point, typed or after a degree/radian round trip, lies on a corner: it
  // must give the square of a point just north-east of that corner.
  for (int lat = -89; lat <= 89; ++lat) {
    for (int lon = -179; lon <= 179; ++lon) {
      const float la = static_cast<float>(lat), lo = static_cast<float>(lon);
      const float rla = RadToDeg(DegToRad(la)), rlo = RadToDeg(DegToRad(lo));
      for (bool six : {false, true}) {
        const std::string expected = FloorStepsGridSquare(la + .001f, lo - .001f, six);
        ASSERT_EQ(GridSquareOf(la, lo, six), expected) << lat << " " << lon << " " << six;
        ASSERT_EQ(GridSquareOf(rla, rlo, six), expected) << lat << " " << lon << " round trip";
      }
    }
  }
}

TEST(GridSquareOf, MatchesTheFloorStepsAwayFromBoundaries) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> latDist(-90, 90), lonDist(-180, 180);
  int compared = 0;
  while (compared < 20000) {
    const float lat = latDist(rng), lon = lonDist(rng);
    // Skip points within 0.0002 degree of a subsquare boundary (2.5' and 5' steps).
    const double latSub = (90.0 + lat) * 24, lonSub = (180.0 - lon) * 12;
    if (std::fabs(latSub - std::round(latSub)) < .0002 * 24) continue;
    if (std::fabs(lonSub - std::round(lonSub)) < .0002 * 12) continue;
    ++compared;
    ASSERT_EQ(GridSquareOf(lat, lon, true), FloorStepsGridSquare(lat, lon, true)) << lat << " " << lon;
  }
}

TEST(GridSquareOf, BadInputGivesTheEmptyText) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float bad[][2] = {{95, 0},  {-90.5f, 0}, {0, 181},  {0, -200},     {nan, 0},
                          {0, nan}, {inf, 0},    {0, -inf}, {1e30f, 1e30f}};
  for (const auto& p : bad) {
    EXPECT_EQ(GridSquareOf(p[0], p[1], false), "") << p[0] << " " << p[1];
    EXPECT_EQ(GridSquareOf(p[0], p[1], true), "") << p[0] << " " << p[1];
  }
}

TEST(GridSquareCentre, PublishedCentres) {
  struct Case {
    const char* text;
    float lat, lon;  // degrees, west positive
  };
  // clang-format off
  const Case cases[] = {
      {"FN20", 40.5f, 75},          {"FN20MA", 40.02f, 74.96f},   {"QF56", -33.5f, -151},
      {"AA00", -89.5f, 179},        {"RR99", 89.5f, -179},        {"fn20ma", 40.02f, 74.96f},
      {"RR99XX", 89.98f, -179.96f}, {"AA00AA", -89.98f, 179.96f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const bool six = std::string(c.text).size() == 6;
    const std::optional<GeoPoint> p = GridSquareCentre(c.text, six);
    ASSERT_TRUE(p.has_value());
    EXPECT_FLOAT_EQ(RadToDeg(p->latitude), c.lat);
    EXPECT_FLOAT_EQ(RadToDeg(p->longitude), c.lon);
  }
}

TEST(GridSquareCentre, RoundTripsThroughGridSquareOf) {
  for (const char* text : {"FN20MA", "QF56OC", "PM95UQ", "CN85QM", "JJ00AA", "AR09XX", "RA90AX"}) {
    const std::optional<GeoPoint> p = GridSquareCentre(text, true);
    ASSERT_TRUE(p.has_value()) << text;
    EXPECT_EQ(GridSquareOf(RadToDeg(p->latitude), RadToDeg(p->longitude), true), text);
    EXPECT_EQ(GridSquareOf(RadToDeg(p->latitude), RadToDeg(p->longitude), false), std::string(text, 4));
  }
}

TEST(GridSquareCentre, RefusesShortOrMisplacedText) {
  // clang-format off
  const struct {
    const char* text;
    bool six;
  } cases[] = {
      {"", false},
      {"FN2", false},
      {"FN20M", true},
      {"1N20", false},
      {"FS20", false},
      {"F-20", false},
      {"FNA0", false},
      {"FN2.", false},
      {"FN20MY", true},
      {"FN20 A", true},
      {"FN20M-", true},
      {"\xff"
       "N20",
       false},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_FALSE(GridSquareCentre(c.text, c.six).has_value()) << c.text;
  // A six-character square in four-character mode gives the square's own centre.
  const std::optional<GeoPoint> p = GridSquareCentre("FN20MA", false);
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(RadToDeg(p->latitude), 40.5f);
}

// A typed square is read as far as its units stand in their places, never beyond the globe.
TEST(TypedGridSquareCentre, ReadsTheLargestCompleteUnit) {
  // clang-format off
  const struct {
    const char* text;
    bool six;
    float lat, lon;  // degrees, west positive
  } cases[] = {
      {"FN", false, 45, 70},         {"fn", true, 45, 70},          {"FN2", false, 45, 70},
      {"FNA0", false, 45, 70},       {"FN2.", true, 45, 70},        {"FN20", false, 40.5f, 75},
      {"FN20", true, 40.5f, 75},     {"FN20M", true, 40.5f, 75},    {"FN20MY", true, 40.5f, 75},
      {"FN20 A", true, 40.5f, 75},   {"FN20MA", true, 40.02f, 74.96f}, {"AA", false, -85, 170},
      {"RR", true, 85, -170},        {"RR99XX", true, 89.98f, -179.96f},
      {"AA00AA", true, -89.98f, 179.96f},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<GeoPoint> p = TypedGridSquareCentre(c.text, c.six);
    ASSERT_TRUE(p.has_value());
    EXPECT_FLOAT_EQ(RadToDeg(p->latitude), c.lat);
    EXPECT_FLOAT_EQ(RadToDeg(p->longitude), c.lon);
  }
  for (const char* unreadable : {"", "F", "1N20", "FS20", " FN20", "-N", "\xffN20", "SS99XX"}) {
    EXPECT_FALSE(TypedGridSquareCentre(unreadable, true).has_value()) << unreadable;
    EXPECT_FALSE(TypedGridSquareCentre(unreadable, false).has_value()) << unreadable;
  }
}

// Every text of the field's characters gives a centre inside the globe or none at all.
TEST(TypedGridSquareCentre, NoTextGivesAPositionOutOfRange) {
  const std::string characters = ".,- ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937 rng(2024);
  std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1), length(1, 6);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (std::size_t n = length(rng); n > 0; --n) text += characters[pick(rng)];
    for (bool six : {false, true}) {
      const std::optional<GeoPoint> p = TypedGridSquareCentre(text, six);
      if (!p) continue;
      ASSERT_TRUE(RadToDeg(p->latitude) >= -90 && RadToDeg(p->latitude) <= 90) << text;
      ASSERT_TRUE(RadToDeg(p->longitude) >= -180 && RadToDeg(p->longitude) <= 180) << text;
    }
  }
}

}  // namespace
