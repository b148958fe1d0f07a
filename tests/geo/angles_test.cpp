#include "geo/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RoundTo, HalvesGoTowardsPlusInfinity) {
  struct Case {
    float value;
    int decimals;
    float expected;
  };
  const Case cases[] = {
      {50.5f, 0, 51},
      {-0.5f, 0, 0},
      {-2.5f, 0, -2},
      {2.5f, 0, 3},
      {2.49f, 0, 2},
      {-2.51f, 0, -3},
      {1.36f, 1, 1.4f},
      {-1.34f, 1, -1.3f},
      // The 32-bit step .1 lies just above .1, so 1.25 / step falls short of 12.5.
      {1.25f, 1, 1.2f},
      {40.504f, 2, 40.5f},
      {74.958336f, 2, 74.96f},
      {1.2346f, 3, 1.235f},
      {1.2346f, 7, 1.235f},
      {2.5f, -1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
    EXPECT_FLOAT_EQ(RoundTo(c.value, c.decimals), c.expected);
  }
}

TEST(ArcSinArcCos, ClampKeepsResultsInsideTheirLimits) {
  EXPECT_NEAR(ArcCos(1), 0.0014236, 1e-7);
  EXPECT_NEAR(ArcCos(5), 0.0014236, 1e-7);
  EXPECT_NEAR(ArcCos(-1), 3.14159265 - 0.0014236, 1e-6);
  EXPECT_NEAR(ArcSin(1), 1.5693728, 1e-6);
  EXPECT_NEAR(ArcSin(-std::numeric_limits<float>::infinity()), -1.5693728, 1e-6);
  EXPECT_NEAR(ArcSin(.5f), 0.5235988, 1e-6);
  EXPECT_NEAR(ArcCos(.5f), 1.0471976, 1e-6);
  EXPECT_TRUE(std::isnan(ArcCos(std::numeric_limits<float>::quiet_NaN())));
}

TEST(DegToRad, UsesTheProgramsPi) {
  EXPECT_FLOAT_EQ(DegToRad(180), 3.14159265f);
  EXPECT_FLOAT_EQ(RadToDeg(3.14159265f), 180);
  EXPECT_FLOAT_EQ(DegToRad(-90), -1.570796325f);
}

}  // namespace
