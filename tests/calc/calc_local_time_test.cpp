// The DX's local time of tarvolin-calc call from the system's time-zone database: summer time in
// both hemispheres, entities that span zones, an offset no zone keeps, and no database at all.
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sun/zone_rule_text.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

const std::string kCountryFile =
    "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n"
    "    G,M;\n"
    "Chile:                    12:  14:  SA:  -30.00:    71.00:     4.0:  CE:\n"
    "    CE,XQ;\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"
    "    K,N,W;\n"
    "Australia:                30:  59:  OC:  -23.70:  -132.33:   -10.0:  VK:\n"
    "    VK,VK4[55];\n"
    "Nowhere Reef:             01:  01:  NA:   10.00:   140.00:     7.5:  XX9:\n"
    "    XX9;\n";

const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";

bool HaveZoneDatabase() { return std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab"); }

std::time_t At(int year, int month, int day, int hour, int minute) {
  return static_cast<std::time_t>(DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60);
}

CalcResult CallAt(const CountryAndHomeFiles& files, std::time_t now, const std::vector<std::string>& arguments,
                  const std::string& zoneDirectory = "") {
  CalcSession session;
  session.today = {1, 5, 2027};
  session.dataSources.option = ".";
  session.now = now;
  session.zoneDirectory = zoneDirectory;
  return RunCalcInProcess(files.With(arguments), "", session);
}

std::string LocalTimeOf(const CalcResult& result) {
  const std::size_t at = result.out.find("Local Time: ");
  if (at == std::string::npos) return "(none) " + result.out + result.err;
  const std::size_t end = result.out.find('\n', at);
  return result.out.substr(at + 12, end - at - 12);
}

TEST(CalcLocalTime, FollowsSummerTimeAcrossItsChangesInBothHemispheres) {
  if (!HaveZoneDatabase()) GTEST_SKIP() << "tzdata is not installed";
  const CountryAndHomeFiles files(kCountryFile, kConfig);
  const struct {
    const char* call;
    std::time_t now;
    const char* shown;
  } cases[] = {
      // London: summer time from 01:00 UTC on the last Sunday of March to 01:00 UTC on the last
      // Sunday of October.
      {"G4XYZ", At(2026, 3, 29, 0, 30), "00:30 GMT (UTC+0)"},
      {"G4XYZ", At(2026, 3, 29, 1, 30), "02:30 BST (UTC+1)"},
      {"G4XYZ", At(2026, 7, 15, 12, 0), "13:00 BST (UTC+1)"},
      {"G4XYZ", At(2026, 10, 25, 0, 30), "01:30 BST (UTC+1)"},
      {"G4XYZ", At(2026, 10, 25, 1, 30), "01:30 GMT (UTC+0)"},
      // Santiago: summer time (-03) from the first Sunday of September 00:00 local to the first
      // Sunday of April 00:00 local, over New Year.
      {"CE3ABC", At(2026, 4, 5, 2, 30), "23:30 -03 (UTC-3)"},
      {"CE3ABC", At(2026, 4, 5, 3, 30), "23:30 -04 (UTC-4)"},
      {"CE3ABC", At(2026, 7, 15, 12, 0), "08:00 -04 (UTC-4)"},
      {"CE3ABC", At(2026, 9, 6, 3, 30), "23:30 -04 (UTC-4)"},
      {"CE3ABC", At(2026, 9, 6, 4, 30), "01:30 -03 (UTC-3)"},
      {"CE3ABC", At(2027, 1, 5, 12, 0), "09:00 -03 (UTC-3)"},
  };
  for (const auto& c : cases) {
    const CalcResult result = CallAt(files, c.now, {"call", c.call});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(LocalTimeOf(result), c.shown) << c.call << " at " << c.now;
  }
}

// The USA keeps the zone of its country-file position (Eastern time, the file's offset): a call
// area tells no zone, since a call keeps its digit when its holder moves. Australia's call areas
// are its states, and the state's capital decides.
TEST(CalcLocalTime, EntitiesOverSeveralZones) {
  if (!HaveZoneDatabase()) GTEST_SKIP() << "tzdata is not installed";
  const CountryAndHomeFiles files(kCountryFile, kConfig);
  const std::time_t january = At(2027, 1, 5, 12, 0);
  const struct {
    const char* call;
    const char* shown;
  } cases[] = {
      {"W1AW", "07:00 EST (UTC-5)"},       {"W6ABC", "07:00 EST (UTC-5)"},    {"VK2ABC", "23:00 AEDT (UTC+11)"},
      {"VK4ABC", "22:00 AEST (UTC+10)"},   {"VK6ABC", "20:00 AWST (UTC+8)"},  {"VK8ABC", "21:30 ACST (UTC+9.5)"},
      {"VK6ABC/2", "23:00 AEDT (UTC+11)"}, {"VK3ABC", "23:00 AEDT (UTC+11)"},
  };
  for (const auto& c : cases) {
    const CalcResult result = CallAt(files, january, {"call", c.call});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(LocalTimeOf(result), c.shown) << c.call;
  }
  // A batch of calls of one alias keeps each call area's own zone.
  const CalcResult batch = CallAt(files, january, {"--csv", "call", "VK2ABC", "VK6ABC", "VK2XYZ"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_NE(batch.out.find("VK2ABC,found,Australia,VK,150,OC,30,59,11,23:00,Australia/Sydney,yes,"), std::string::npos)
      << batch.out;
  EXPECT_NE(batch.out.find("VK6ABC,found,Australia,VK,150,OC,30,59,8,20:00,Australia/Perth,no,"), std::string::npos);
  EXPECT_NE(batch.out.find("VK2XYZ,found,Australia,VK,150,OC,30,59,11,23:00,Australia/Sydney,yes,"), std::string::npos);
}

TEST(CalcLocalTime, WithoutAZoneItSaysStandardTime) {
  if (!HaveZoneDatabase()) GTEST_SKIP() << "tzdata is not installed";
  const CountryAndHomeFiles files(kCountryFile, kConfig);
  // No zone keeps 7.5 hours behind UTC.
  const CalcResult result = CallAt(files, At(2027, 1, 5, 12, 0), {"call", "XX9AA"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(LocalTimeOf(result), "04:30 standard time (UTC-7.5)");
  EXPECT_EQ(result.err, "");
  const nlohmann::json json =
      nlohmann::json::parse(CallAt(files, At(2027, 1, 5, 12, 0), {"--json", "call", "XX9AA"}).out);
  EXPECT_TRUE(json["calls"][0]["timeZone"].is_null());
  EXPECT_TRUE(json["calls"][0]["summerTime"].is_null());
  EXPECT_EQ(json["calls"][0]["utcOffset"], -7.5);
}

// No database (or an empty one): every time is the country file's standard time, said once.
TEST(CalcLocalTime, WithoutTheDatabaseEveryTimeIsStandardTimeSaidOnce) {
  const CountryAndHomeFiles files(kCountryFile, kConfig);
  TempDirectory empty;
  const CalcResult result =
      CallAt(files, At(2026, 7, 15, 12, 0), {"call", "G4XYZ", "VK2ABC", "W1AW"}, empty.Path("tz"));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("Local Time: 12:00 standard time (UTC+0)\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Local Time: 22:00 standard time (UTC+10)\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Local Time: 07:00 standard time (UTC-5)\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.err, "tarvolin-calc: no time-zone database (zone1970.tab) in " + empty.Path("tz") +
                            ": local times are the country file's standard time\n");
  // A zone whose file is damaged is no zone: standard time, and nothing to say on stderr.
  std::filesystem::create_directories(empty.Path("tz/Europe"));
  empty.Write("tz/zone1970.tab", "# codes\tcoordinates\tTZ\nGB,GG,IM,JE\t+513030-0000731\tEurope/London\n");
  empty.Write("tz/Europe/London", std::string("TZif2\0\0\0\xff\xff\xff\xff", 13));
  const CalcResult damaged = CallAt(files, At(2026, 7, 15, 12, 0), {"call", "G4XYZ"}, empty.Path("tz"));
  EXPECT_EQ(LocalTimeOf(damaged), "12:00 standard time (UTC+0)");
  EXPECT_EQ(damaged.err, "");
}

}  // namespace
