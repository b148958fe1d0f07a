// The gray-line windows of two places, checked against the sun's altitude sampled every ten
// seconds, a second route to the same windows.
#include "sun/gray_line_path.h"

#include <gtest/gtest.h>

#include "geo/angles.h"
#include "sun/sun_altitude.h"

namespace {

// Windows found by stepping through the days: both ends on the gray-line side of the sun.
std::vector<GrayLineWindow> SampledWindows(const GeoPoint& a, const GeoPoint& b, const std::vector<int>& days) {
  std::vector<GrayLineWindow> windows;
  constexpr double kStep = 10.0 / 3600;
  bool inside = false;
  for (std::size_t day = 0; day < days.size(); ++day) {
    const SunPositionValues sun = SunPosition(float(days[day]));
    for (double hour = 0; hour < 24; hour += kStep) {
      const GeoPoint subsolar = SubsolarPoint(sun, float(hour));
      const bool both = SideOfSun(SunAltitude(subsolar, a)) == SunSide::GrayLine &&
                        SideOfSun(SunAltitude(subsolar, b)) == SunSide::GrayLine;
      const double at = double(day) * 24 + hour;
      if (both && !inside) windows.push_back({at, at});
      if (both) windows.back().end = at;
      inside = both;
    }
  }
  return windows;
}

TEST(GrayLinePath, WindowsAgreeWithTheSampledSunAndSayWhichEndRisesOrSets) {
  struct Case {
    const char* name;
    GeoPoint a;
    GeoPoint b;
    std::vector<int> days;
  };
  const Case cases[] = {
      // Philadelphia and Tokyo in the week of the December solstice: its sunset, Tokyo's sunrise.
      {"FN20-PM95 December",
       {DegToRad(40.5f), DegToRad(75)},
       {DegToRad(35.5f), DegToRad(-139)},
       {355, 356, 357, 358, 359, 360, 361}},
      // London's sunset and Sydney's sunrise in the week of the June solstice.
      {"London-Sydney June", {DegToRad(51.5f), DegToRad(.1f)}, {DegToRad(-33.9f), DegToRad(-151.2f)}, {172, 173, 174}},
      // Tromso in December, in the gray line all midday, and a place south of it whose sun just
      // reaches the horizon at noon: one window over noon, morning turning into evening.
      {"Tromso-Arctic Circle December",
       {DegToRad(69.6f), DegToRad(-18.9f)},
       {DegToRad(66), DegToRad(-18.9f)},
       {355, 356}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<GrayLineWindow> windows = ComputeGrayLinePathWindows(c.a, c.b, c.days);
    const std::vector<GrayLineWindow> sampled = SampledWindows(c.a, c.b, c.days);
    ASSERT_EQ(windows.size(), sampled.size());
    ASSERT_FALSE(windows.empty());
    for (std::size_t i = 0; i < windows.size(); ++i) {
      EXPECT_NEAR(windows[i].start, sampled[i].start, 15.0 / 3600) << i;
      EXPECT_NEAR(windows[i].end, sampled[i].end, 15.0 / 3600) << i;
    }
  }
  const std::vector<GrayLineWindow> december = ComputeGrayLinePathWindows(cases[0].a, cases[0].b, cases[0].days);
  EXPECT_EQ(december[0].firstSide, TwilightSide::kSunset);
  EXPECT_EQ(december[0].secondSide, TwilightSide::kSunrise);
  // Its start is Philadelphia's sunset of the same model (21:31:29 on that day).
  EXPECT_NEAR(december[0].start, 21 + 31.5 / 60, 1.0 / 60);
}

TEST(GrayLinePath, ABandThatOnlyTouchesForSecondsIsNoWindow) {
  // Boston and Panama in January: their morning bands meet for less than a minute on the 9th
  // to the 11th, which would be listed as "11:42 - 11:42, 0 min".
  const GeoPoint boston{DegToRad(42.36f), DegToRad(71.06f)};
  const GeoPoint panama{DegToRad(9), DegToRad(80)};
  EXPECT_EQ(ComputeGrayLinePathWindows(boston, panama, {5, 6, 7, 8, 9, 10, 11}).size(), 0u);
  // A minute and more stays: Philadelphia and Tokyo share over 20 minutes a day in December.
  const GeoPoint philadelphia{DegToRad(40.5f), DegToRad(75)};
  const GeoPoint tokyo{DegToRad(35.5f), DegToRad(-139)};
  for (const GrayLineWindow& window : ComputeGrayLinePathWindows(philadelphia, tokyo, {355, 356})) {
    EXPECT_GE(window.end - window.start, kShortestGrayLineWindow);
  }
  EXPECT_EQ(ComputeGrayLinePathWindows(philadelphia, tokyo, {355, 356}).size(), 2u);
}

TEST(GrayLinePath, AWindowOverMidnightUtcIsOneWindow) {
  // Two places on the same meridian near the date line's twilight at 00:00 UTC in March.
  const GeoPoint a{DegToRad(10), DegToRad(-90)};
  const GeoPoint b{DegToRad(-10), DegToRad(-90)};
  const std::vector<GrayLineWindow> windows = ComputeGrayLinePathWindows(a, b, {80, 81});
  bool across = false;
  for (const GrayLineWindow& window : windows) across = across || (window.start < 24 && window.end > 24);
  EXPECT_TRUE(across);
  for (std::size_t i = 1; i < windows.size(); ++i) EXPECT_GT(windows[i].start, windows[i - 1].end);
}

}  // namespace
