#include "prefixdb/record_field_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

TEST(RecordFieldValue, LeadingNumberWithExponentStoppingAtTheFirstOtherCharacter) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},
      {"N", 0},
      {"-", 0},
      {".", 0},
      {"7", 7},
      {"12.5N", 12.5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"1.2.3", 1.2},
      {"12-5", 12},
      {"1E2", 100},
      {"1.5E-3", 0.0015},
      {"2E", 2},
      {"2E-", 2},
      {"2EX", 2},
      {"+3", 3},
      {"  4", 4},
      {"-0", 0},
      {"9E999", HUGE_VAL},
      {"-9E999", -HUGE_VAL},
      {"1E-999", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RecordFieldValue(c.text), c.value);
  }
  EXPECT_FALSE(std::signbit(RecordFieldValue("-0")));
}

TEST(RecordFieldValue, OverflowingZonesAndDegreesAreHeldAtTheirLimits) {
  const struct {
    const char* text;
    int zone;
  } zones[] = {{"99999", 32767}, {"-99999", -32768}, {"32767", 32767}, {"2.5", 2}, {"3.5", 4}, {"1E9", 32767}, {"", 0}};
  for (const auto& c : zones) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ZoneValue(c.text), c.zone);
  }
  EXPECT_EQ(DegreesValue("9E99"), FLT_MAX);
  EXPECT_EQ(DegreesValue("-9E999"), -FLT_MAX);
  EXPECT_EQ(DegreesValue("12.5N"), 12.5f);
}
