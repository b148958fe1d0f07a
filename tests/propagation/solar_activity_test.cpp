#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "propagation/fot_tables.h"
#include "propagation/solar_activity.h"

namespace {

TEST(SolarActivity, SunspotNumberFromFlux) {
  struct Case {
    float flux, sunspots;
  };
  const Case cases[] = {{65, 1},   {66, 3},    {70, 8},    {80, 21},   {100, 47},  {102, 49},  {103, 50}, {120, 71},
                        {145, 99}, {146, 100}, {150, 104}, {200, 157}, {250, 204}, {300, 248}, {350, 290}};
  for (const Case& c : cases) EXPECT_EQ(SunspotFromFlux(c.flux), c.sunspots) << c.flux;
}

TEST(SolarActivity, TableChangesAtFlux103And146) {
  EXPECT_EQ(&SelectFotTable(SunspotFromFlux(102)), &LowFotTable);
  EXPECT_EQ(&SelectFotTable(SunspotFromFlux(103)), &MediumFotTable);
  EXPECT_EQ(&SelectFotTable(SunspotFromFlux(145)), &MediumFotTable);
  EXPECT_EQ(&SelectFotTable(SunspotFromFlux(146)), &HighFotTable);
}

TEST(SolarActivity, AcceptedFluxRangeAndBadFlux) {
  EXPECT_FALSE(IsAcceptedFlux(64));
  EXPECT_TRUE(IsAcceptedFlux(65));
  EXPECT_TRUE(IsAcceptedFlux(350));
  EXPECT_FALSE(IsAcceptedFlux(351));
  EXPECT_FALSE(IsAcceptedFlux(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(std::isnan(SunspotFromFlux(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_TRUE(std::isnan(SunspotFromFlux(-1000)));  // no real root
}

// The flux entry and --flux read a flux by its whole part.
TEST(SolarActivity, ATypedFluxCountsByItsWholePart) {
  const struct {
    double flux;
    std::optional<float> sunspots;
  } cases[] = {
      {64.9, std::nullopt}, {65, 1.0f},           {65.99, 1.0f},
      {150.7, 104.0f},      {350.5, 290.0f},      {350.99, 290.0f},
      {351, std::nullopt},  {-0.5, std::nullopt}, {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SunspotNumberOfTypedFlux(c.flux), c.sunspots) << c.flux;
    EXPECT_EQ(IsAcceptedFlux(c.flux), c.sunspots.has_value()) << c.flux;
  }
}

}  // namespace
