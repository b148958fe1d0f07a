// The time-zone database's pieces: the POSIX rule at the end of a zone file, the compiled zone
// file itself, and the positions of zone1970.tab.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "sun/zone_file.h"
#include "sun/zone_places.h"
#include "sun/zone_rule_text.h"

namespace {

std::int64_t At(int year, int month, int day, int hour, int minute) {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

TEST(ZoneRuleText, ReadsTheFormsTzdataWrites) {
  const auto london = ReadZoneRuleText("GMT0BST,M3.5.0/1,M10.5.0");
  ASSERT_TRUE(london);
  EXPECT_EQ(london->standardName, "GMT");
  EXPECT_EQ(london->summerOffset, 3600);
  EXPECT_EQ(london->summerStart.secondOfDay, 3600);
  EXPECT_EQ(london->summerEnd.secondOfDay, 7200);  // 02:00 when the rule gives no time
  const auto santiago = ReadZoneRuleText("<-04>4<-03>,M9.1.6/24,M4.1.6/24");
  ASSERT_TRUE(santiago);
  EXPECT_EQ(santiago->standardName, "-04");
  EXPECT_EQ(santiago->standardOffset, -4 * 3600);
  EXPECT_EQ(santiago->summerStart.secondOfDay, 24 * 3600);
  const auto india = ReadZoneRuleText("IST-5:30");
  ASSERT_TRUE(india);
  EXPECT_FALSE(india->hasSummer);
  EXPECT_EQ(india->standardOffset, 5 * 3600 + 30 * 60);
  for (const char* bad : {"", "G0", "GMT", "GMTx", "<-04", "EST5EDT", "EST5EDT,M3.2.0", "EST5EDT,M13.2.0,M11.1.0",
                          "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J100", "EST5EDT,400,1",
                          "EST5EDT,M3.2.0,M11.1.0x", "EST999"}) {
    EXPECT_FALSE(ReadZoneRuleText(bad)) << bad;
  }
}

TEST(ZoneRuleText, SummerTimeOfBothHemispheresAndANegativeOne) {
  const auto london = *ReadZoneRuleText("GMT0BST,M3.5.0/1,M10.5.0");
  const auto santiago = *ReadZoneRuleText("<-04>4<-03>,M9.1.6/24,M4.1.6/24");
  const auto dublin = *ReadZoneRuleText("IST-1GMT0,M10.5.0,M3.5.0/1");
  const auto sydney = *ReadZoneRuleText("AEST-10AEDT,M10.1.0,M4.1.0/3");
  const struct {
    const ZoneRuleText* rule;
    std::int64_t at;
    std::int64_t offset;
    bool summer;
  } cases[] = {
      // 2045: after the last change a fat zone file lists, where only the rule decides.
      {&london, At(2045, 3, 26, 0, 59), 0, false},          {&london, At(2045, 3, 26, 1, 0), 3600, true},
      {&london, At(2045, 10, 29, 0, 59), 3600, true},       {&london, At(2045, 10, 29, 1, 0), 0, false},
      {&santiago, At(2045, 9, 3, 3, 59), -4 * 3600, false}, {&santiago, At(2045, 9, 3, 4, 0), -3 * 3600, true},
      {&santiago, At(2046, 1, 1, 0, 0), -3 * 3600, true},   {&santiago, At(2046, 4, 8, 2, 59), -3 * 3600, true},
      {&santiago, At(2046, 4, 8, 3, 0), -4 * 3600, false},  {&sydney, At(2045, 12, 25, 0, 0), 11 * 3600, true},
      {&sydney, At(2045, 6, 25, 0, 0), 10 * 3600, false},   {&dublin, At(2045, 7, 1, 12, 0), 3600, false},
      {&dublin, At(2045, 12, 1, 12, 0), 0, true},
  };
  for (const auto& c : cases) {
    const ZoneClock clock = ZoneClockUnderRule(*c.rule, c.at);
    EXPECT_EQ(clock.offset, c.offset) << c.rule->standardName << " at " << c.at;
    EXPECT_EQ(clock.summer, c.summer) << c.rule->standardName << " at " << c.at;
  }
  // Dublin's standard time is the lower of its two offsets, as for the rest of the world.
  EXPECT_EQ(ZoneClockUnderRule(dublin, At(2045, 7, 1, 12, 0)).standardOffset, 0);
  EXPECT_EQ(ZoneClockUnderRule(london, At(2045, 7, 1, 12, 0)).standardOffset, 0);
}

TEST(ZoneRuleText, CivilDaysBothWays) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(DaysFromCivil(1969, 12, 31), -1);
  for (const std::int64_t days : {-800000LL, -1LL, 0LL, 11016LL, 11017LL, 20819LL, 2932896LL}) {
    std::int64_t year = 0;
    int month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    EXPECT_EQ(DaysFromCivil(year, month, day), days);
  }
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The system's compiled zones: the changes they list and the rule after them agree where both
// speak, and the standard offset is the lower one of each pair.
TEST(ZoneFile, TheSystemsZonesListTheChangesTheirRuleGives) {
  for (const char* name :
       {"Europe/London", "America/Santiago", "Australia/Sydney", "Europe/Dublin", "America/New_York"}) {
    const std::string path = std::string("/usr/share/zoneinfo/") + name;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "tzdata is not installed";
    const std::optional<ZoneFile> zone = ReadZoneFile(FileBytes(path));
    ASSERT_TRUE(zone) << name;
    ASSERT_TRUE(zone->rule) << name;
    // Every day at noon UTC and at the hours of change through 2026 and 2027.
    for (std::int64_t t = At(2026, 1, 1, 0, 0); t < At(2028, 1, 1, 0, 0); t += 3600) {
      const ZoneClock listed = ZoneClockAt(*zone, t);
      const ZoneClock ruled = ZoneClockUnderRule(*zone->rule, t);
      ASSERT_EQ(listed.offset, ruled.offset) << name << " at " << t;
      ASSERT_EQ(listed.name, ruled.name) << name << " at " << t;
      ASSERT_EQ(listed.standardOffset, ruled.standardOffset) << name << " at " << t;
    }
  }
}

TEST(ZoneFile, DamagedBytesAreNoZone) {
  EXPECT_FALSE(ReadZoneFile(""));
  EXPECT_FALSE(ReadZoneFile("TZif2"));
  EXPECT_FALSE(ReadZoneFile("not a zone file at all, but long enough to hold a header of forty-four bytes"));
  // A header whose counts run past the end.
  std::string header = "TZif2" + std::string(15, '\0');
  for (int i = 0; i < 6; ++i) header += std::string("\0\0\0\x05", 4);
  EXPECT_FALSE(ReadZoneFile(header));
  // A change that names a type that is not there.
  std::string zone = "TZif" + std::string(16, '\0');
  const char counts[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4};
  zone.append(counts, sizeof counts);
  zone += std::string("\0\0\0\0", 4) + "\x03" + std::string("\0\0\0\0", 4) + '\0' + '\0' + std::string("UTC\0", 4);
  EXPECT_FALSE(ReadZoneFile(zone));
  zone[44 + 4] = 0;  // the change now names type 0
  const std::optional<ZoneFile> fixed = ReadZoneFile(zone);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(ZoneClockAt(*fixed, 100).name, "UTC");
}

TEST(ZonePlaces, PositionsOfTheTable) {
  const std::vector<ZonePlace> places = ReadZonePlaces(
      "# comment\n"
      "GB,GG,IM,JE\t+513030-0000731\tEurope/London\n"
      "CL\t-3327-07040\tAmerica/Santiago\tmost of Chile\n"
      "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
      "XX\t+9999-00000\tBad/Latitude\n"
      "XX\t513030-0000731\tBad/Sign\n"
      "XX\t+5130\n");
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].name, "Europe/London");
  EXPECT_NEAR(places[0].latitude, 51.5083, 1e-3);
  EXPECT_NEAR(places[0].longitude, 0.1253, 1e-3);  // west positive
  EXPECT_NEAR(places[1].latitude, -33.45, 1e-3);
  EXPECT_NEAR(places[1].longitude, 70.6667, 1e-3);
  EXPECT_NEAR(places[2].longitude, -151.2167, 1e-3);
}

}  // namespace
