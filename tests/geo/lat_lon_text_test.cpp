#include "geo/lat_lon_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "geo/angles.h"

namespace {

TEST(FormatDegrees, TwoCutDecimalsAndTheSign) {
  struct Case {
    float value;
    const char* text;
    int sign;
  };
  const Case cases[] = {
      {45.5f, "45.50", 1},
      {122.6789f, "122.67", 1},
      {90, "90.00", 1},
      {0, "0.00", 0},
      {-0.0f, "0.00", 0},
      {.5f, ".50", 1},
      {-33.9f, "33.90", -1},
      {99.999f, "99.99", 1},
      {45.499996f, "45.50", 1},
      {-179.99998f, "180.00", -1},  // the 7-digit text of the value is 180
      {12345678, "1.234568E+07.00", 1},
      {-1.5e-9f, "1.5E-09.00", -1},
      {std::numeric_limits<float>::quiet_NaN(), "NaN.00", 0},
      {-std::numeric_limits<float>::infinity(), "Inf.00", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const DegreesText d = FormatDegrees(c.value);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.sign, c.sign);
  }
}

TEST(FormatLatLon, HemisphereMarksWithZeroNorthAndWest) {
  struct Case {
    float lat, lon;  // degrees, west positive
    const char* latText;
    const char* lonText;
  };
  const Case cases[] = {
      {40, 75, "40.00 N.", "75.00 W."},
      {-33.9f, -151.2f, "33.90 S.", "151.20 E."},
      {0, 0, "0.00 N.", "0.00 W."},
      {45.5f, -.5f, "45.50 N.", ".50 E."},
      // The edges of the globe are places; past them, as from a damaged file, "---".
      {90, 180, "90.00 N.", "180.00 W."},
      {-90, -180, "90.00 S.", "180.00 E."},
      {95, 400, "---", "---"},
      {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(), "---", "---"},
  };
  for (const Case& c : cases) {
    const LatLonText t = FormatLatLon(DegToRad(c.lat), DegToRad(c.lon));
    EXPECT_EQ(t.latitude, c.latText);
    EXPECT_EQ(t.longitude, c.lonText);
    EXPECT_EQ(LatLonLine(DegToRad(c.lat), DegToRad(c.lon)), std::string(c.latText) + ", " + c.lonText);
  }
}

}  // namespace
