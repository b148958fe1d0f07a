#include "geo/place_on_globe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geo/angles.h"

namespace {

// Which stored coordinates are places: within 90 and 180 degrees, 0 of either sign included;
// beyond them, subnormal, NaN and infinite ones are damaged and become NaN.
TEST(PlaceOnGlobe, EdgesZerosAndDamagedValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float tiny = std::numeric_limits<float>::min();  // the smallest normal value
  struct Case {
    float degrees;
    bool latitude;   // on the globe as a latitude
    bool longitude;  // as a longitude
  };
  const Case cases[] = {
      {0.0f, true, true},
      {-0.0f, true, true},
      {90, true, true},
      {-90, true, true},
      {std::nextafter(90.0f, 91.0f), false, true},
      {std::nextafter(-90.0f, -91.0f), false, true},
      {180, false, true},
      {-180, false, true},
      {std::nextafter(180.0f, 181.0f), false, false},
      {tiny, true, true},
      {-tiny, true, true},
      {std::nextafter(tiny, 0.0f), false, false},  // the largest subnormal
      {std::numeric_limits<float>::denorm_min(), false, false},
      {-std::numeric_limits<float>::denorm_min(), false, false},
      {3e38f, false, false},
      {-3e38f, false, false},
      {inf, false, false},
      {-inf, false, false},
      {nan, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(IsLatitudeOnGlobe(c.degrees), c.latitude);
    EXPECT_EQ(IsLongitudeOnGlobe(c.degrees), c.longitude);
    EXPECT_EQ(IsPlaceOnGlobe(c.degrees, 0), c.latitude);
    EXPECT_EQ(IsPlaceOnGlobe(0, c.degrees), c.longitude);
    const GeoPoint place = PlaceOfDegrees(c.degrees, c.degrees);
    EXPECT_EQ(std::isnan(place.latitude), !c.latitude);
    EXPECT_EQ(std::isnan(place.longitude), !c.longitude);
    EXPECT_EQ(HasDamagedCoordinate(place), !(c.latitude && c.longitude));
    if (c.latitude) {
      EXPECT_EQ(place.latitude, DegToRad(c.degrees));
    }
  }
}

}  // namespace
