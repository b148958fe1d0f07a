#include "propagation/amateur_bands.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(AmateurBands, BandsStrictlyBelowTheFrequencyHighestFirst) {
  const struct {
    float frequency;
    std::vector<float> bands;
  } cases[] = {
      {14.8f, {14.0f, 10.1f, 7.0f, 3.5f, 1.8f}},
      {14.0f, {10.1f, 7.0f, 3.5f, 1.8f}},  // a band at the FOT itself is not below it
      {23.3f, {21.0f, 18.068f, 14.0f, 10.1f, 7.0f, 3.5f, 1.8f}},
      {40.0f, {28.0f, 24.89f, 21.0f, 18.068f, 14.0f, 10.1f, 7.0f, 3.5f, 1.8f}},
      {1.8f, {}},
      {NAN, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(BandsBelow(c.frequency), c.bands) << c.frequency;
}

}  // namespace
