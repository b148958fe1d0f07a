// The azimuth a rotator of any travel turns to for a bearing, and the --rotator-range text.
#include "geo/rotator_range.h"

#include <gtest/gtest.h>

namespace {

TEST(RotatorRange, TheBearingWithinEveryKindOfTravel) {
  const struct {
    float bearing;
    RotatorRange range;
    float current;
    std::optional<float> azimuth;
  } cases[] = {
      {231, {0, 360}, 0, 231},
      {0, {0, 360}, 30, 0},
      {0, {0, 360}, 300, 360},
      {231, {-180, 180}, 0, -129},
      {180, {-180, 180}, 10, 180},
      {180, {-180, 180}, -10, -180},
      {20, {0, 450}, 0, 20},
      {20, {0, 450}, 400, 380},
      {20, {0, 450}, 199, 20},
      {20, {0, 450}, 201, 380},
      {350, {0, 450}, 400, 350},
      {350, {-180, 450}, 0, -10},
      {180, {0, 90}, 0, std::nullopt},
      {95, {-90, 90}, 0, std::nullopt},
      {270, {-90, 90}, 0, -90},
      {45, {-360, 720}, 700, 765 - 360},
      {180, {90.001f, 269.999f}, 0, 180},
      {90, {90.005f, 180}, 0, 90.005f},  // a limit a hair off the degree still takes it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AzimuthForBearing(c.bearing, c.range, c.current), c.azimuth)
        << c.bearing << " on " << c.range.minimum << " ... " << c.range.maximum << " from " << c.current;
  }
  EXPECT_EQ(BearingOfAzimuth(-129), 231);
  EXPECT_EQ(BearingOfAzimuth(380), 20);
  EXPECT_EQ(BearingOfAzimuth(0), 0);
}

TEST(RotatorRange, ReadsMinAndMaxAndRefusesTheRest) {
  RotatorRange range;
  std::string message;
  ASSERT_TRUE(ReadRotatorRange("-180:180", range, message));
  EXPECT_EQ(range.minimum, -180);
  EXPECT_EQ(range.maximum, 180);
  ASSERT_TRUE(ReadRotatorRange("0:450", range, message));
  EXPECT_EQ(range.maximum, 450);
  ASSERT_TRUE(ReadRotatorRange("-360:720", range, message));
  const struct {
    const char* text;
    const char* message;
  } bad[] = {
      {"90:90", "expected MIN below MAX, got \"90:90\""},
      {"180:-180", "expected MIN below MAX, got \"180:-180\""},
      {"-361:0", "expected limits within -360 ... 720 degrees, got \"-361:0\""},
      {"0:720.5", "expected limits within -360 ... 720 degrees, got \"0:720.5\""},
      {"0", "expected MIN:MAX in degrees (-180:180, 0:450), got \"0\""},
      {":450", "expected MIN:MAX in degrees (-180:180, 0:450), got \":450\""},
      {"0:450:1", "expected MIN:MAX in degrees (-180:180, 0:450), got \"0:450:1\""},
      {"0:nan", "expected MIN:MAX in degrees (-180:180, 0:450), got \"0:nan\""},
      {"0:inf", "expected MIN:MAX in degrees (-180:180, 0:450), got \"0:inf\""},
  };
  for (const auto& c : bad) {
    RotatorRange kept{1, 2};
    EXPECT_FALSE(ReadRotatorRange(c.text, kept, message)) << c.text;
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(kept.minimum, 1);  // left as it was
  }
}

}  // namespace
