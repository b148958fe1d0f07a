// The degrees of a typed latitude or longitude: a sign, or the hemisphere letter.
#include "geo/typed_degrees.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(TypedDegrees, SignsAndHemisphereLetters) {
  constexpr auto kLat = CoordinateAxis::kLatitude;
  constexpr auto kLon = CoordinateAxis::kLongitude;
  const struct {
    const char* text;
    CoordinateAxis axis;
    std::optional<double> degrees;
  } cases[] = {
      {"42.36", kLat, 42.36},
      {"-33.9", kLat, -33.9},
      {"1.2.3", kLat, 1.2},
      {"12-5", kLon, 12},
      {"-", kLat, 0},
      {"42.36N", kLat, 42.36},
      {"N42.36", kLat, 42.36},
      {"33.9S", kLat, -33.9},
      {"s33.9", kLat, -33.9},
      {"11.6E", kLon, -11.6},
      {"E11.6", kLon, -11.6},
      {"75W", kLon, 75},
      {"W.5", kLon, .5},
      {"0E", kLon, 0},
      {"42N", kLon, std::nullopt},
      {"11.6E", kLat, std::nullopt},
      {"-42N", kLat, std::nullopt},
      {"N-42", kLat, std::nullopt},
      {"4N2", kLat, std::nullopt},
      {"N", kLat, std::nullopt},
      {"NS", kLat, std::nullopt},
      {"N42S", kLat, std::nullopt},
      {"1.2.3N", kLat, std::nullopt},
      {"N.", kLat, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedDegrees(c.text, c.axis), c.degrees) << c.text;
  EXPECT_FALSE(std::signbit(*TypedDegrees("0S", kLat)));  // zero shows as north, as always
}

}  // namespace
