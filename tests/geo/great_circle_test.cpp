#include "geo/great_circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geo/angles.h"

namespace {

struct PathCase {
  const char* name;
  float lat1, lon1, lat2, lon2;  // degrees, west positive
  float shortBearing, shortMiles, longBearing, longMiles;
};

// Published figures: the two worked paths, identical points and antipodal points.
const PathCase kPaths[] = {
    {"40N75W to 51.5N0.1W", 40, 75, 51.5f, .1f, 51, 3534, 231, 21339},
    {"45.5N122.6W to 35.7N139.7E", 45.5f, 122.6f, 35.7f, -139.7f, 301, 4845, 121, 20028},
    {"identical 45N122W", 45, 122, 45, 122, 90, 6, 270, 24867},
    {"antipodal 40N75W 40S105E", 40, 75, -40, -105, -1, 12431, -1, 12442},
};

TEST(GreatCircle, PublishedPathFigures) {
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.name);
    const GreatCirclePath p = GreatCircle(DegToRad(c.lat1), DegToRad(c.lat2), DegToRad(c.lon1), DegToRad(c.lon2));
    const PathFigureValues f = PathFigures(p.distance, p.bearing);
    EXPECT_EQ(f.shortDistance, c.shortMiles);
    EXPECT_EQ(f.longDistance, c.longMiles);
    if (c.shortBearing >= 0) {  // the antipodal bearing is not a published figure
      EXPECT_EQ(f.shortBearing, c.shortBearing);
      EXPECT_EQ(f.longBearing, c.longBearing);
    }
  }
}

TEST(GreatCircle, CosineRoundingToOneOrMinusOneHitsTheClamp) {
  const float lat = DegToRad(45), lon = DegToRad(122);
  EXPECT_NEAR(GreatCircle(lat, lat, lon, lon).distance, 0.0014236, 1e-7);
  const GreatCirclePath anti = GreatCircle(DegToRad(40), DegToRad(-40), DegToRad(75), DegToRad(-105));
  EXPECT_NEAR(anti.distance, 3.14159265 - 0.0014236, 1e-6);
}

TEST(GreatCircle, BearingHalfFollowsWestPositiveLongitude) {
  // Far point 10 degrees west: bearing in the western half; 10 degrees east: eastern half.
  const float lat = DegToRad(10);
  EXPECT_NEAR(RadToDeg(GreatCircle(lat, lat, 0, DegToRad(10)).bearing), 270, 1);
  EXPECT_NEAR(RadToDeg(GreatCircle(lat, lat, 0, DegToRad(-10)).bearing), 90, 1);
}

TEST(GreatCircle, NanInputGivesNanFigures) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const GreatCirclePath p = GreatCircle(nan, 0, 0, 0);
  EXPECT_TRUE(std::isnan(p.distance));
  EXPECT_TRUE(std::isnan(p.bearing));
  EXPECT_TRUE(std::isnan(PathFigures(p.distance, p.bearing).shortDistance));
}

TEST(DestinationPoint, EastAlongTheEquatorLowersTheLongitude) {
  const GeoPoint p = DestinationPoint(0, 1.0f, 0.5f, 1.570796325f);
  EXPECT_NEAR(p.latitude, 0, 1e-6);
  EXPECT_NEAR(p.longitude, 0.5, 1e-6);
  const GeoPoint w = DestinationPoint(0, 1.0f, 0.5f, 3 * 1.570796325f);
  EXPECT_NEAR(w.latitude, 0, 1e-6);
  EXPECT_NEAR(w.longitude, 1.5, 1e-6);
}

TEST(DestinationPoint, ReachesTheFarEndOfAGreatCirclePath) {
  const float lat1 = DegToRad(40), lon1 = DegToRad(75);
  const float lat2 = DegToRad(51.5f), lon2 = DegToRad(.1f);
  const GreatCirclePath p = GreatCircle(lat1, lat2, lon1, lon2);
  const GeoPoint end = DestinationPoint(lat1, lon1, p.distance, p.bearing);
  EXPECT_NEAR(end.latitude, lat2, 1e-4);
  EXPECT_NEAR(end.longitude, lon2, 1e-4);
}

TEST(DestinationPoint, WrapsOnlyAtOrPastPlusPi) {
  // Westward across 180 W: wrapped into the east (negative). Eastward across 180 E: unchanged.
  const GeoPoint west = DestinationPoint(0, DegToRad(170), DegToRad(20), DegToRad(270));
  EXPECT_NEAR(RadToDeg(west.longitude), -170, 1e-3);
  const GeoPoint east = DestinationPoint(0, DegToRad(-170), DegToRad(20), DegToRad(90));
  EXPECT_NEAR(RadToDeg(east.longitude), -190, 1e-3);
}

TEST(DestinationPoint, BearingOutsideOneTurn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const GeoPoint ref = DestinationPoint(.3f, .2f, .4f, 4.0f);
  const GeoPoint turned = DestinationPoint(.3f, .2f, .4f, static_cast<float>(4.0 - 6.2831853));
  EXPECT_NEAR(turned.latitude, ref.latitude, 1e-6);
  EXPECT_NEAR(turned.longitude, ref.longitude, 1e-6);
  EXPECT_TRUE(std::isnan(DestinationPoint(.3f, .2f, .4f, nan).longitude));
  EXPECT_TRUE(std::isnan(DestinationPoint(.3f, .2f, .4f, inf).longitude));
}

TEST(PathFigures, LongPathBearingWrapsAndKeeps360) {
  // B of 200 degrees: long path 20 degrees. B of 359.6 degrees rounds to 360, shown as 360.
  EXPECT_EQ(PathFigures(1, DegToRad(200)).longBearing, 20);
  EXPECT_EQ(PathFigures(1, DegToRad(359.6f)).shortBearing, 360);
  EXPECT_EQ(PathFigures(1, DegToRad(179.6f)).longBearing, 360);
}

// The whole-turn rule: the long path's bearing loses a turn only when it passes 2pi (exactly
// 2pi stays), and a destination bearing of one or more whole turns more or less is the same
// bearing, with 2pi itself taken as 0.
TEST(WholeTurn, LongPathBearingLosesATurnOnlyPastTwoPi) {
  struct Case {
    double bearing, longBearing;
  };
  const Case cases[] = {
      {geo::kPi, geo::kTwoPi},                // B + pi is exactly 2pi: kept
      {geo::kPi + 1e-9, 1e-9},                // just past: wrapped
      {geo::kPi - 1e-9, geo::kTwoPi - 1e-9},  // just short: kept
      {0.5, 0.5 + geo::kPi},
      {5.0, 5.0 + geo::kPi - geo::kTwoPi},
  };
  for (const Case& c : cases) {
    double distance = 1, bearing = c.bearing;
    TurnToLongPath(distance, bearing);
    EXPECT_NEAR(bearing, c.longBearing, 1e-12) << c.bearing;
    EXPECT_DOUBLE_EQ(distance, geo::kTwoPi - 1);
  }
}

TEST(WholeTurn, DestinationBearingsAWholeTurnApartAgree) {
  // 2pi itself, as a 32-bit value a hair above it, is north.
  const GeoPoint north = DestinationPoint(.3f, .2f, .4f, 0);
  const GeoPoint fullTurn = DestinationPoint(.3f, .2f, .4f, static_cast<float>(geo::kTwoPi));
  EXPECT_NEAR(fullTurn.latitude, north.latitude, 1e-6);
  EXPECT_NEAR(fullTurn.longitude, north.longitude, 1e-6);
  for (double bearing : {0.7, 4.0}) {
    const GeoPoint reference = DestinationPoint(.3f, .2f, .4f, static_cast<float>(bearing));
    for (int turns : {1, 3, -1, -2}) {
      const GeoPoint turned = DestinationPoint(.3f, .2f, .4f, static_cast<float>(bearing + turns * geo::kTwoPi));
      EXPECT_NEAR(turned.latitude, reference.latitude, 1e-5) << bearing << " " << turns;
      EXPECT_NEAR(turned.longitude, reference.longitude, 1e-5) << bearing << " " << turns;
    }
  }
}

}  // namespace
