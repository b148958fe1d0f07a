#include "geo/azimuthal_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"

namespace {

GeoPoint Degrees(float latitude, float longitude) { return {DegToRad(latitude), DegToRad(longitude)}; }

double Radius(const AzimuthalPosition& p) { return std::hypot(double{p.east}, double{p.north}); }

// Direction on the map, degrees clockwise from north (up).
double Direction(const AzimuthalPosition& p) {
  const double degrees = std::atan2(double{p.east}, double{p.north}) * 180 / 3.14159265;
  return degrees < 0 ? degrees + 360 : degrees;
}

TEST(AzimuthalProjection, RadiusAndDirectionAreTheBearingDistanceFigures) {
  const GeoPoint centre = Degrees(40, 75);
  const AzimuthalPosition london = ProjectAzimuthal(centre, Degrees(51.5f, .1f));
  EXPECT_NEAR(Direction(london), 51, 0.5);
  EXPECT_NEAR(Radius(london) * 180 * 69.0909, 3534, 0.5);  // statute miles
  // Due east along the equator, and the antipode on the rim.
  EXPECT_NEAR(Direction(ProjectAzimuthal(Degrees(0, 0), Degrees(0, -30))), 90, 1e-3);
  EXPECT_NEAR(Radius(ProjectAzimuthal(centre, Degrees(-40, -105))), 1, 0.0005);
  EXPECT_LT(Radius(ProjectAzimuthal(centre, centre)), 0.0005);
}

TEST(AzimuthalProjection, UnprojectFindsThePointAgain) {
  const GeoPoint centres[] = {Degrees(40, 75), Degrees(-33.9f, -151.2f), Degrees(0, 179.5f), Degrees(75, 0)};
  const GeoPoint points[] = {Degrees(51.5f, .1f), Degrees(35.7f, -139.7f), Degrees(-60, 170), Degrees(10, -179)};
  for (const GeoPoint& centre : centres) {
    for (const GeoPoint& point : points) {
      GeoPoint back;
      ASSERT_TRUE(UnprojectAzimuthal(centre, ProjectAzimuthal(centre, point), back));
      EXPECT_NEAR(back.latitude, point.latitude, 2e-4);
      EXPECT_NEAR(std::remainder(double{back.longitude} - point.longitude, 6.2831853), 0, 2e-4);
      EXPECT_GE(back.longitude, -3.1415927f);
      EXPECT_LT(back.longitude, 3.1415927f);
    }
  }
}

TEST(AzimuthalProjection, NothingLiesOutsideTheDisc) {
  GeoPoint point = Degrees(10, 20);
  EXPECT_FALSE(UnprojectAzimuthal(Degrees(40, 75), {0.8f, 0.61f}, point));
  EXPECT_FALSE(UnprojectAzimuthal(Degrees(40, 75), {NAN, 0}, point));
  EXPECT_FLOAT_EQ(point.latitude, DegToRad(10)) << "left as it was";
  EXPECT_TRUE(UnprojectAzimuthal(Degrees(40, 75), {0, -1}, point));
  EXPECT_NEAR(RadToDeg(point.latitude), -40, 0.1) << "straight down is the antipode";
}

}  // namespace
