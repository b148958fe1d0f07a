#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "propagation/muf_model.h"
#include "propagation/propagation_constants.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(CountHops, TenthOfAHopAddsNone) {
  struct Case {
    float pathAngle;
    int hops;
  };
  const Case cases[] = {
      {0.0014236f, 1},  // identical points
      {0.5f, 1},
      {0.65f, 1},               // q = 1.0345
      {0.69f, 1},               // q = 1.098
      {0.70f, 2},               // q = 1.114
      {1.3733806f, 3},          // the worked path, 78.69 degrees
      {6.2831853f - 0.5f, 10},  // a long path
      {6.2831853f, 10},         // a whole turn
  };
  for (const Case& c : cases) EXPECT_EQ(CountHops(c.pathAngle), c.hops) << c.pathAngle;
}

TEST(CountHops, BadPathLengthsGiveOneToTenHops) {
  EXPECT_EQ(CountHops(0), 1);
  EXPECT_EQ(CountHops(-0.5f), 1);  // would count 0 hops
  EXPECT_EQ(CountHops(kNaN), 1);
  EXPECT_EQ(CountHops(100), propagation::MaxHopCount);
  EXPECT_EQ(CountHops(std::numeric_limits<float>::infinity()), propagation::MaxHopCount);
}

TEST(ComputePathFactors, PathLengthFactor) {
  struct Case {
    float hopNumber, pathAngle, k1;
  };
  const Case cases[] = {
      {1, 0.5f, 3.31115f},                              // x = 1.25
      {2, 0.5f, 2.11888f},                              // x = 0.625
      {1, 0.7f, 3.5f},                                  // x beyond pi/2
      {2, 1.2f, 3.49061f},   {2.5f, 1.5707963f, 3.5f},  // a fractional hop number counts as several hops
      {1, 1.3733806f, 3.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ComputePathFactors(1, c.hopNumber, c.pathAngle).pathLengthFactor, c.k1, 5e-6)
        << c.hopNumber << " hops, D = " << c.pathAngle;
  }
}

TEST(ComputePathFactors, SeasonFactorForEveryMonth) {
  const float k2[12] = {1.0117f,  1.03986f, 1.0005f, 0.98853f, 0.9303f,  0.9485f,
                        0.87101f, 0.89847f, 0.9425f, 1.10914f, 1.09099f, 1.0785f};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_NEAR(ComputePathFactors(month, 1, 0.5f).seasonFactor, k2[month - 1], 5e-6) << month;
  }
}

// Months outside 1 ... 12 follow the series' period; nothing is read from a month table.
TEST(ComputePathFactors, MonthOutsideTheYear) {
  EXPECT_NEAR(ComputePathFactors(0, 1, 0.5f).seasonFactor, 1.0785f, 5e-6);
  EXPECT_NEAR(ComputePathFactors(13, 1, 0.5f).seasonFactor, 1.0117f, 5e-6);
  EXPECT_TRUE(std::isfinite(ComputePathFactors(-32768, 1, 0.5f).seasonFactor));
  EXPECT_TRUE(std::isnan(ComputePathFactors(1, 1, kNaN).pathLengthFactor));
}

}  // namespace
