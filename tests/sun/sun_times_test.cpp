#include "sun/sun_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geo/angles.h"

namespace {

struct SunCase {
  const char* name;
  float day;
  float lat, lon;  // degrees, west positive
  const char* sunrise;
  const char* sunset;
  const char* dayLength;  // nullptr where no figure is published
};

const SunCase kNormalDays[] = {
    {"day 172 at 40N 75W", 172, 40, 75, "09:36:31", "00:26:27", "14:49:55"},
    {"day 1 at 40N 75W", 1, 40, 75, "12:26:47", "21:40:03", "09:13:16"},
    {"day 172 at 51.5N 0.1W", 172, 51.5f, .1f, "03:50:23", "20:13:23", nullptr},
    {"day 1 at 33.9S 151.2E", 1, -33.9f, -151.2f, "18:52:24", "09:04:50", "14:12:26"},
};

TEST(SunTimes, PublishedSunriseAndSunset) {
  for (const SunCase& c : kNormalDays) {
    SCOPED_TRACE(c.name);
    const SunPositionValues sp = SunPosition(c.day);
    float rise = -1, set = -1, length = -1;
    EXPECT_EQ(SunTimes(DegToRad(c.lat), DegToRad(c.lon), sp, rise, set, length), SunTimesOutcome::kNormal);
    EXPECT_EQ(FormatClock(rise), c.sunrise);
    EXPECT_EQ(FormatClock(set), c.sunset);
    if (c.dayLength) {
      EXPECT_EQ(FormatClock(length), c.dayLength);
    }
  }
}

TEST(SunPosition, PublishedDeclinationAndEquationOfTime) {
  struct Case {
    float day;
    double declinationDegrees, equationMinutes;
  };
  const Case cases[] = {
      {172, 23.3528, -1.4879},
      {1, -22.9774, std::nan("")},
      {355, -23.2932, std::nan("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const SunPositionValues sp = SunPosition(c.day);
    EXPECT_NEAR(RadToDeg(sp.declination), c.declinationDegrees, 5e-5);
    if (!std::isnan(c.equationMinutes)) {
      EXPECT_NEAR(sp.equationOfTime * 60, c.equationMinutes, 5e-5);
    }
  }
  // The forecast model's worked path quotes day 75 in radians and hours. Its equation of time,
  // -0.1453779, is the 32-bit sum; the series summed in double gives -0.14537784.
  const SunPositionValues d75 = SunPosition(75);
  EXPECT_NEAR(d75.declination, -0.0286660, 5e-8);
  EXPECT_NEAR(d75.equationOfTime, -0.1453779, 1e-7);
}

TEST(SunTimes, PolarDayAndNightTouchOnlyTheirOwnValue) {
  const float lat = DegToRad(70), lon = DegToRad(-20);
  const SunPositionValues summer = SunPosition(172);
  float rise = 5, set = 6, length = 7;
  EXPECT_EQ(SunTimes(lat, lon, summer, rise, set, length), SunTimesOutcome::kNeverSets);
  EXPECT_EQ(set, 0);
  EXPECT_EQ(FormatClock(set), "NONE");
  EXPECT_EQ(rise, 5);
  EXPECT_EQ(length, 7);

  const SunPositionValues winter = SunPosition(355);
  rise = 5, set = 6, length = 7;
  EXPECT_EQ(SunTimes(lat, lon, winter, rise, set, length), SunTimesOutcome::kNeverRises);
  EXPECT_EQ(rise, 0);
  EXPECT_EQ(set, 6);
  EXPECT_EQ(length, 7);
}

// Regression: 90 degrees, as its 32-bit radian value, lies beyond pi/2, and the pole took the
// other hemisphere's season (darkness at the North Pole in June).
TEST(SunTimes, APoleHasItsHemispheresSeason) {
  const struct {
    float latitude;  // degrees
    float dayOfYear;
    SunTimesOutcome outcome;
  } cases[] = {
      {90, 172, SunTimesOutcome::kNeverSets},     {90, 355, SunTimesOutcome::kNeverRises},
      {-90, 172, SunTimesOutcome::kNeverRises},   {-90, 355, SunTimesOutcome::kNeverSets},
      {89.99f, 172, SunTimesOutcome::kNeverSets}, {-89.99f, 355, SunTimesOutcome::kNeverSets},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude << " on day " << c.dayOfYear);
    const SunPositionValues sun = SunPosition(c.dayOfYear);
    float rise = 5, set = 6, length = 7;
    EXPECT_EQ(SunTimes(DegToRad(c.latitude), DegToRad(75), sun, rise, set, length), c.outcome);
  }
}

TEST(SunTimesShown, NoTimeIsKeptWhereTheSunDoesNotRiseOrSet) {
  const float lat = DegToRad(70), lon = DegToRad(-20);
  const struct {
    float dayOfYear;
    SunTimesOutcome outcome;
  } cases[] = {{172, SunTimesOutcome::kNeverSets}, {355, SunTimesOutcome::kNeverRises}, {80, SunTimesOutcome::kNormal}};
  for (const auto& c : cases) {
    const SunPositionValues sun = SunPosition(c.dayOfYear);
    float rise = 0, set = 0, length = 0;
    SunTimes(lat, lon, sun, rise, set, length);
    const ShownSunTimes shown = SunTimesShown(lat, lon, sun);
    EXPECT_EQ(shown.outcome, c.outcome) << c.dayOfYear;
    EXPECT_EQ(shown.sunrise, c.outcome == SunTimesOutcome::kNormal ? rise : 0) << c.dayOfYear;
    EXPECT_EQ(shown.sunset, c.outcome == SunTimesOutcome::kNormal ? set : 0) << c.dayOfYear;
    if (c.outcome == SunTimesOutcome::kNormal) {
      EXPECT_NE(shown.sunrise, 0);
    }
  }
}

// Regression: near 180 E a sunset came out below 0 (about -0.2 h) after the one correction.
TEST(SunTimes, SunsetNear180EastStaysInsideTheDay) {
  bool sawWrap = false;
  for (float day = 300; day <= 330; ++day) {
    const SunPositionValues sp = SunPosition(day);
    for (float latDeg = 70; latDeg < 80; latDeg += .25f) {
      float rise = 0, set = 0, length = 0;
      if (SunTimes(DegToRad(latDeg), DegToRad(-179.9f), sp, rise, set, length) != SunTimesOutcome::kNormal) continue;
      EXPECT_GE(set, 0);
      EXPECT_LE(set, 24);
      EXPECT_GE(rise, 0);
      EXPECT_LE(rise, 24);
      EXPECT_GT(length, 0);
      EXPECT_LT(length, 24);
      sawWrap = sawWrap || set > 23;
    }
  }
  EXPECT_TRUE(sawWrap) << "the fixture no longer reaches a sunset before 00 UTC";
}

TEST(SunTimes, BadInputGivesDefinedValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SunPositionValues sp = SunPosition(172);
  float rise = 1, set = 2, length = 3;
  EXPECT_EQ(SunTimes(nan, 0, sp, rise, set, length), SunTimesOutcome::kNormal);
  EXPECT_TRUE(std::isnan(rise));
  EXPECT_EQ(FormatClock(rise), "--:--:--");
  // A longitude far outside -pi ... pi (a corrupt record) still gives times inside the day.
  EXPECT_EQ(SunTimes(DegToRad(40), 1000, sp, rise, set, length), SunTimesOutcome::kNormal);
  EXPECT_GE(rise, 0);
  EXPECT_LE(rise, 24);
  EXPECT_GE(set, 0);
  EXPECT_LE(set, 24);
  EXPECT_TRUE(std::isnan(SunPosition(nan).declination));
  EXPECT_TRUE(std::isfinite(SunPosition(1e9f).declination));
}

TEST(FormatClock, CutsMinutesAndSeconds) {
  struct Case {
    float hours;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {6.9999f, "06:59:59"},   {12.5f, "12:30:00"}, {.25f, "00:15:00"}, {0, "NONE"},         {24, "24:00:00"},
      {23.99999f, "23:59:59"}, {-.5f, "--:--:--"},  {inf, "--:--:--"},  {1e30f, "--:--:--"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatClock(c.hours), c.text) << c.hours;
}

}  // namespace
