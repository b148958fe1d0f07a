#include "screens/common/enter_lat_lon.h"

#include <gtest/gtest.h>

#include <optional>

#include "geo/angles.h"
#include "support/dialog_fixture.h"

namespace {
struct Entry {
  std::vector<std::string> keys;
  float latitudeDegrees;
  float longitudeDegrees;
  int beeps;
};
}  // namespace

TEST(EnterLatLon, AcceptsLimitsRefusesBeyondAndReadsTheLeadingNumber) {
  const Entry entries[] = {
      {{"90", "-180"}, 90, -180, 0},
      {{"90.01", "-90.5", "-90", "180"}, -90, 180, 2},  // refused values are asked again
      {{"-", "."}, 0, 0, 0},
      {{"1.2.3", "12-5"}, 1.2f, 12, 0},
      {{"-33.9", "-151.2"}, -33.9f, -151.2f, 0},
      {{"45", "180.5", "75"}, 45, 75, 1},
      // The hemisphere letter after or before the degrees; a letter of the other axis, one with
      // a sign or two of them beep and the field is asked again.
      {{"42.36N", "11.6E"}, 42.36f, -11.6f, 0},
      {{"N42.36", "E11.6"}, 42.36f, -11.6f, 0},
      {{"33.9S", "W75"}, -33.9f, 75, 0},
      {{"42E", "-42N", "4N2", "NS", "42N", "11.6N", "11.6EW", "180.1W", "11.6W"}, 42, 11.6f, 7},
      {{"90.5N", "90S", "0E"}, -90, 0, 1},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.keys.front());
    DialogFixture f;
    f.TypeEntries(e.keys);
    const std::optional<GeoPoint> point = EnterLatLon();
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->latitude, DegToRad(e.latitudeDegrees));
    EXPECT_EQ(point->longitude, DegToRad(e.longitudeDegrees));
    EXPECT_EQ(f.session.platform.BeepCount(), e.beeps);
  }
}

TEST(EnterLatLon, PromptsAndFieldWidths) {
  DialogFixture f;
  f.session.platform.AddKeys({"1", kEnterKey, "2", kEnterKey});
  EXPECT_TRUE(EnterLatLon().has_value());
  EXPECT_TRUE(f.Shows(f.RowAtKey(0, 10), " Latitude: "));
  EXPECT_TRUE(f.Shows(f.RowAtKey(2, 10), " Longitude: "));
  EXPECT_EQ(f.RowAtKey(0, 12).substr(36, 6), "      ");    // width 6 starts in column 37
  EXPECT_EQ(f.RowAtKey(2, 12).substr(35, 8), "        ");  // width 8 starts in column 36
}

TEST(EnterLatLon, EscapeLeavesWhatWasNotEntered) {
  {
    DialogFixture f;
    f.session.platform.AddKeys({"5", kEscapeKey});
    EXPECT_FALSE(EnterLatLon().has_value());
  }
  {
    DialogFixture f;
    f.session.platform.AddKeys({"5", kEnterKey, kEscapeKey});
    EXPECT_FALSE(EnterLatLon().has_value());
  }
}
