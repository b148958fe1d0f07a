#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

}  // namespace
