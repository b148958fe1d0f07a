#include "sun/sun_altitude.h"

#include <gtest/gtest.h>

#include "geo/angles.h"

namespace {

GeoPoint Degrees(float latitude, float longitude) { return {DegToRad(latitude), DegToRad(longitude)}; }

TEST(SunAltitude, ZeroAtTheSunriseAndSunsetThatSunTimesGives) {
  const struct {
    float day, latitude, longitude;
  } places[] = {{172, 40, 75}, {1, 40, 75}, {172, 51.5f, .1f}, {1, -33.9f, -151.2f}, {80, 0, -100}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.day);
    const SunPositionValues sun = SunPosition(p.day);
    const GeoPoint place = Degrees(p.latitude, p.longitude);
    const ShownSunTimes times = SunTimesShown(place.latitude, place.longitude, sun);
    EXPECT_NEAR(RadToDeg(SunAltitude(SubsolarPoint(sun, times.sunrise), place)), 0, 0.01);
    EXPECT_NEAR(RadToDeg(SunAltitude(SubsolarPoint(sun, times.sunset), place)), 0, 0.01);
    // Midway from sunrise to sunset (solar noon) the sun is up.
    const float noon = (times.sunrise + times.sunset) / 2 + (times.sunset < times.sunrise ? 12 : 0);
    EXPECT_GT(SunAltitude(SubsolarPoint(sun, noon >= 24 ? noon - 24 : noon), place), 0);
  }
}

TEST(SunAltitude, SubsolarPointFollowsTheClock) {
  const SunPositionValues sun = SunPosition(172);
  EXPECT_FLOAT_EQ(SubsolarPoint(sun, 12).latitude, sun.declination);
  // At 18 UTC the sun is over 90 W (west positive), shifted by the equation of time.
  EXPECT_NEAR(RadToDeg(SubsolarPoint(sun, 18).longitude), 90 + sun.equationOfTime * 15, 1e-3);
  // At 0 UTC it is near 180, brought back into the half-turns when it passes them.
  EXPECT_NEAR(RadToDeg(SubsolarPoint(sun, 0).longitude), 180 + sun.equationOfTime * 15, 1e-3);
  EXPECT_NEAR(RadToDeg(SunAltitude(SubsolarPoint(sun, 7), SubsolarPoint(sun, 7))), 90, 0.1);
}

TEST(SunAltitude, SidesOfTheGrayLineBand) {
  const struct {
    float degrees;
    SunSide side;
  } cases[] = {{0.01f, SunSide::kDay},   {0, SunSide::kGrayLine},   {-3, SunSide::kGrayLine},
               {-6, SunSide::kGrayLine}, {-6.01f, SunSide::kNight}, {-90, SunSide::kNight}};
  for (const auto& c : cases) EXPECT_EQ(SideOfSun(DegToRad(c.degrees)), c.side) << c.degrees;
}

}  // namespace
