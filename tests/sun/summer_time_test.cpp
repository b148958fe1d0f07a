#include "sun/summer_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

namespace {

TEST(UtcHourOf, TwoDigitTextRoundTheClock) {
  const struct {
    int hour;
    float shown;
    const char* text;
  } cases[] = {{0, 0, "00"}, {9, 9, "09"}, {23, 23, "23"}, {24, 0, "00"}, {47, 23, "23"}, {-1, 23, "23"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    const UtcHour u = UtcHourOf(c.hour);
    EXPECT_EQ(u.hour, c.shown);
    EXPECT_EQ(u.text, c.text);
  }
}

}  // namespace
