#include <gtest/gtest.h>

#include <cmath>

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "propagation/path_forecast.h"
#include "propagation/radial_forecast.h"

namespace {

TEST(RadialForecast, HopNumberSetsLengthHopsAndFactor) {
  struct Case {
    float hopNumber;
    int hopCount;
    float pathLengthFactor;
  };
  const Case cases[] = {
      {1, 1, 3.5f},        {1.05f, 1, 2.57315f},  // one hop, but K1 halves x because the entered number exceeds 1
      {1.5f, 2, 3.22005f}, {2.5f, 3, 3.5f},       // three hops of 30 degrees
      {5, 5, 3.5f},
  };
  for (const Case& c : cases) {
    const RadialForecast forecast =
        ComputeRadialForecast(DegToRad(40), DegToRad(75), c.hopNumber, 12, 3, 75, 104, HighFotTable);
    EXPECT_NEAR(forecast.pathAngle, c.hopNumber * 0.6283185, 1e-6) << c.hopNumber;
    EXPECT_EQ(forecast.hopCount, c.hopCount) << c.hopNumber;
    EXPECT_NEAR(forecast.factors.pathLengthFactor, c.pathLengthFactor, 5e-6) << c.hopNumber;
  }
}

// Each bearing's entry is the path from the centre to its far end: the same figures as the
// path forecast of that pair, whose distance and bearing come back through GreatCircle
// (rounded, hence the tolerance of half a shown decimal).
TEST(RadialForecast, EachBearingIsThePathFromTheCentre) {
  const float centreLatitude = DegToRad(40);
  const float centreLongitude = DegToRad(75);
  const float hopNumber = 1.5f;
  const int hour = 15;
  const RadialForecast radial =
      ComputeRadialForecast(centreLatitude, centreLongitude, hopNumber, hour, 3, 75, 104, HighFotTable);
  for (int i : {0, 5, 11, 12, 20, 27, 35}) {
    const GeoPoint farEnd =
        DestinationPoint(centreLatitude, centreLongitude, radial.pathAngle, DegToRad(10.0f * static_cast<float>(i)));
    const PathForecast path = ComputePathForecast(centreLatitude, centreLongitude, farEnd.latitude, farEnd.longitude,
                                                  /*longPath=*/false, 3, 75, 104, HighFotTable);
    ASSERT_EQ(path.hopCount, radial.hopCount);
    EXPECT_NEAR(radial.muf[i], path.muf[hour], 0.05) << "bearing " << 10 * i;
    EXPECT_NEAR(radial.fot[i], path.fot[hour], 0.05) << "bearing " << 10 * i;
  }
}

TEST(RadialForecast, BadCentreOrHopNumberIsDefined) {
  const RadialForecast nanCentre = ComputeRadialForecast(std::nanf(""), DegToRad(75), 2, 12, 3, 75, 104, HighFotTable);
  for (float muf : nanCentre.muf) EXPECT_TRUE(std::isnan(muf));

  const RadialForecast nanHops =
      ComputeRadialForecast(DegToRad(40), DegToRad(75), std::nanf(""), 12, 3, 75, 104, HighFotTable);
  EXPECT_EQ(nanHops.hopCount, 1);
  for (float muf : nanHops.muf) EXPECT_TRUE(std::isnan(muf));

  const RadialForecast hugeHops =
      ComputeRadialForecast(DegToRad(40), DegToRad(75), 1e30f, 12, 13, 75, 104, HighFotTable);
  EXPECT_EQ(hugeHops.hopCount, 10);
}

}  // namespace
