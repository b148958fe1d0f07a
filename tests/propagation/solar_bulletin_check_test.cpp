// Which bulletins may be kept: none dated in the future, none with a value the forecasts refuse.
#include "propagation/solar_bulletin_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SolarValue Value(float value, SolarDate date, const std::string& text = "") {
  return SolarValue{text.empty() ? std::to_string(value) : text, value, date};
}

TEST(RefusedBulletinReason, FutureDatesAndValuesOutsideTheirRange) {
  const SolarDate today{2027, 1, 5};
  const SolarDate tomorrow{2027, 1, 6};
  const SolarDate later{2027, 1, 7};
  const struct {
    std::optional<SolarValue> flux, a, k;
    std::string reason;
  } cases[] = {
      {Value(150, today), Value(12, today), Value(2.33f, today), ""},
      // A clock a little behind NOAA's: the next day is still taken.
      {Value(150, tomorrow), Value(12, tomorrow), Value(2.33f, tomorrow), ""},
      {Value(150, later), {}, {}, "the bulletin is for 2027-01-07, more than a day after today, 2027-01-05"},
      {Value(150, today),
       {},
       Value(2, SolarDate{2099, 6, 15}),
       "the bulletin is for 2099-06-15, more than a day after today, 2027-01-05"},
      {Value(65, today), Value(0, today), Value(0, today), ""},
      {Value(350, today), Value(400, today), Value(9, today), ""},
      {Value(0, today, "0"), {}, {}, "the bulletin's solar flux \"0\" is outside 65 ... 350"},
      {Value(64.9f, today, "64.9"), {}, {}, "the bulletin's solar flux \"64.9\" is outside 65 ... 350"},
      {Value(10000, today, "10000"), {}, {}, "the bulletin's solar flux \"10000\" is outside 65 ... 350"},
      {Value(NAN, today, "nan"), {}, {}, "the bulletin's solar flux \"nan\" is outside 65 ... 350"},
      {Value(150, today), Value(401, today, "401"), {}, "the bulletin's A index \"401\" is outside 0 ... 400"},
      {Value(150, today), Value(-1, today, "-1"), {}, "the bulletin's A index \"-1\" is outside 0 ... 400"},
      {Value(150, today), {}, Value(INFINITY, today, "inf"), "the bulletin's K index \"inf\" is outside 0 ... 9"},
  };
  for (const auto& c : cases) {
    SolarBulletin bulletin;
    bulletin.kind = BulletinKind::kGeophysicalAlert;
    bulletin.flux = c.flux;
    bulletin.aIndex = c.a;
    bulletin.kIndex = c.k;
    EXPECT_EQ(RefusedBulletinReason(bulletin, today), c.reason);
  }
}

}  // namespace
