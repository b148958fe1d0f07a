#include "sun/gray_line.h"

#include <cmath>

#include <gtest/gtest.h>

#include "geo/angles.h"
#include "sun/gray_line_lines.h"

namespace {

constexpr float kDay = 80;  // March 21, near the equinox
constexpr float kLatitude = 40;
constexpr float kLongitude = 75;
const std::string kBlank8(8, ' ');

GrayLineLists ListsFor(const std::vector<GrayLinePlace>& places, float latitude = kLatitude,
                       float longitude = kLongitude) {
  return ComputeGrayLineLists(DegToRad(latitude), DegToRad(longitude), kDay, places);
}

// The place's own sunset, UTC hours.
float SunsetAt(float latitude, float longitude) {
  const SunPositionValues sun = SunPosition(kDay);
  float rise = 0, set = 0, length = 0;
  SunTimes(DegToRad(latitude), DegToRad(longitude), sun, rise, set, length);
  return set;
}

TEST(GrayLineLists, SameLatitudeFiveDegreesWestRisesTwentyMinutesLater) {
  // One degree of longitude is four minutes: 5 degrees lie inside the half hour, 8 outside.
  const GrayLineLists lists = ListsFor({{1, kLatitude, kLongitude},  // the place itself
                                        {2, kLatitude, kLongitude + 5},
                                        {3, kLatitude, kLongitude + 8}});
  ASSERT_EQ(lists.SunriseList.entries.size(), 1u);
  const GrayLineEntry& entry = lists.SunriseList.entries[0];
  EXPECT_EQ(entry.recordNumber, 2);
  EXPECT_EQ(GrayLineColumnText(entry, GrayLineEvent::kSunset), kBlank8);
  EXPECT_NEAR(entry.time - lists.sunrise, 20.0 / 60, 0.01);
  EXPECT_EQ(GrayLineColumnText(entry, GrayLineEvent::kSunrise), FormatClock(entry.time));
  // Its sunset is also 20 minutes after the place's sunset.
  ASSERT_EQ(lists.SunsetList.entries.size(), 1u);
  EXPECT_EQ(lists.SunsetList.entries[0].recordNumber, 2);
  EXPECT_EQ(GrayLineColumnText(lists.SunsetList.entries[0], GrayLineEvent::kSunrise), kBlank8);
}

TEST(GrayLineLists, AnEntrysSunsetNearThePlacesSunriseGoesInTheSunriseColumnOfSunset) {
  // Find an equator point whose sunset falls 20 minutes after the place's sunrise.
  const float rise0 = ListsFor({}).sunrise;
  float found = NAN;
  for (float lon = -180; lon <= 180; lon += .25f) {
    const float difference = SunsetAt(0, lon) - rise0;
    if (std::fabs(difference - 20.0f / 60) < 0.02f) found = lon;
  }
  ASSERT_FALSE(std::isnan(found));
  const GrayLineLists lists = ListsFor({{7, 0, found}});
  ASSERT_FALSE(lists.SunriseList.entries.empty());
  const GrayLineEntry& entry = lists.SunriseList.entries[0];
  EXPECT_EQ(entry.recordNumber, 7);
  EXPECT_EQ(GrayLineColumnText(entry, GrayLineEvent::kSunrise), kBlank8);
  EXPECT_EQ(GrayLineColumnText(entry, GrayLineEvent::kSunset), FormatClock(SunsetAt(0, found)));
}

TEST(GrayLineLists, PolarPlacesNeverQualifyAndAPolarCentreHasEmptyLists) {
  // At 80 N on day 80 the sun rises and sets; in midsummer and midwinter it does not.
  const std::vector<GrayLinePlace> places = {{1, 89.9f, kLongitude}, {2, -89.9f, kLongitude}};
  const GrayLineLists lists = ComputeGrayLineLists(DegToRad(kLatitude), DegToRad(kLongitude), 172, places);
  EXPECT_TRUE(lists.SunriseList.entries.empty());
  EXPECT_TRUE(lists.SunsetList.entries.empty());
  const GrayLineLists polar =
      ComputeGrayLineLists(DegToRad(75), DegToRad(kLongitude), 172, {{1, 40, kLongitude}, {2, 40, kLongitude + 1}});
  EXPECT_EQ(polar.outcome, SunTimesOutcome::kNeverSets);
  EXPECT_EQ(FormatClock(polar.sunset), "NONE");
  EXPECT_TRUE(polar.SunriseList.entries.empty());
  EXPECT_TRUE(polar.SunsetList.entries.empty());
}

TEST(GrayLineLists, AWindowAcrossMidnightUtcHoldsTimesOnBothSides) {
  // Sunrise near 00:10 UTC on the equator at about 87.5 E; entries 5 degrees either side rise
  // 20 minutes before (late on the UTC day) and after (early on it).
  float centre = NAN;
  for (float lon = -80; lon >= -95; lon -= .25f) {
    const float rise = ListsFor({}, 0, lon).sunrise;
    if (rise > 0.1f && rise < 0.25f) centre = lon;
  }
  ASSERT_FALSE(std::isnan(centre));
  const GrayLineLists lists = ListsFor({{1, 0, centre - 5}, {2, 0, centre + 5}}, 0, centre);
  ASSERT_EQ(lists.SunriseList.entries.size(), 2u);
  EXPECT_GT(lists.SunriseList.entries[0].time, 23.5f);
  EXPECT_LT(lists.SunriseList.entries[1].time, 1.0f);
}

TEST(GrayLineLists, AListStopsAtItsCapacityAndCountsTheRest) {
  std::vector<GrayLinePlace> places;
  for (int i = 1; i <= 75; ++i) places.push_back({std::int16_t(i), kLatitude, kLongitude + 0.05f * float(i)});
  const GrayLineLists lists = ListsFor(places);
  EXPECT_EQ(lists.SunriseList.entries.size(), std::size_t(GrayLineListCapacity));
  EXPECT_EQ(lists.SunriseList.omitted, 5);
  EXPECT_EQ(lists.SunriseList.entries.back().recordNumber, 70);
}

TEST(GrayLineLines, TitlesHeadingAndEntryColumns) {
  EXPECT_EQ(GrayLineTitle(false, DegToRad(40), DegToRad(75)), " Sunrise Gray Line Table for 40.00 N., 75.00 W.");
  EXPECT_EQ(GrayLineTitle(true, DegToRad(-33.9f), DegToRad(-151.2f)),
            " Sunset Gray Line Table for 33.90 S., 151.20 E.");
  EXPECT_EQ(GrayLineDateLine(false, "Jan", 5, "12:26:47"), "Local Sunrise on Jan 5 is 12:26:47 UTC");
  EXPECT_EQ(GrayLineDateLine(true, "Dec", 25, "NONE"), "Local Sunset on Dec 25 is NONE UTC");

  // On the screen a bar precedes each line, so screen column = index + 2.
  const std::string heading = GrayLineHeading();
  EXPECT_EQ(heading.size(), 78u);
  EXPECT_EQ(heading.find("Sunrise") + 2, 8u);
  EXPECT_EQ(heading.find("Sunset") + 2, 18u);
  EXPECT_EQ(heading.find("Prefix") + 2, 28u);
  EXPECT_EQ(heading.find("Country") + 2, 37u);
  EXPECT_EQ(heading.find("Continent") + 2, 64u);

  const GrayLineEntry entry{3, GrayLineEvent::kSunrise, 6.2113f};  // 06:12:40
  const std::string line = GrayLineEntryLine(entry, "VK", "Australia", "Oceania");
  EXPECT_EQ(line.size(), 73u);
  EXPECT_EQ(line.substr(6, 8), "06:12:40");
  EXPECT_EQ(line.substr(26, 4), "VK  ");
  EXPECT_EQ(line.substr(35, 28), "Australia" + std::string(19, ' '));
  EXPECT_EQ(line.substr(63), "Oceania   ");
  EXPECT_EQ(GrayLineEntryLine(entry, "VK", std::string(40, 'X'), "Oceania").size(), 73u) << "country cut to 28";
}

}  // namespace
