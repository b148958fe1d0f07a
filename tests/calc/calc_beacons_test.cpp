// tarvolin-calc beacons: the five beacons now and in the next slot, their paths from home and
// whether they are heard, in the three output forms.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/calc_in_process.h"

namespace {

const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";

struct BeaconFiles : CountryAndHomeFiles {
  BeaconFiles() : CountryAndHomeFiles("", kConfig) {}
};

TEST(CalcBeacons, NowAndNextWithTheirPathsFromHome) {
  BeaconFiles files;
  const CalcResult text = RunCalcWith(files.With({"beacons", "--time", "14:23:05", "--ssn", "100"}));
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = OutputLines(text.out);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Beacons at 14:23:05 UTC: now from 14:23:00, next from 14:23:10");
  // 14:23:00 is 2:00 into its cycle: 4X6TU on 14.100 and the four before it above.
  const char* const now[] = {"4X6TU", "5Z4B", "ZS6DN", "4S7B", "VR2B"};
  const char* const next[] = {"OH2B", "4X6TU", "5Z4B", "ZS6DN", "4S7B"};
  const char* const khz[] = {"14.100", "18.110", "21.150", "24.930", "28.200"};
  for (std::size_t f = 0; f < 5; ++f) {
    const std::string nowStart = "now   " + std::string(khz[f]) + "  " + now[f] + " ";
    const std::string nextStart = "next  " + std::string(khz[f]) + "  " + next[f] + " ";
    EXPECT_EQ(lines[1 + f].substr(0, nowStart.size()), nowStart);
    EXPECT_EQ(lines[6 + f].substr(0, nextStart.size()), nextStart);
  }
  EXPECT_NE(lines[1].find("Tel Aviv, Israel"), std::string::npos);

  // The bearing and distance are those of `bearing` from home to the beacon's square.
  const CalcResult csv = RunCalcWith(files.With({"--csv", "--km", "beacons", "--time", "23:59:55", "--ssn", "100"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = OutputLines(csv.out);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], "slot,start,frequency_khz,call,place,grid_square,bearing,miles,km,open,rel\r");
  EXPECT_EQ(rows[1].substr(0, 56), "now,23:59:50,14100,YV5B,\"Caracas, Venezuela\",FJ69cc,166,");
  const CalcResult bearing = RunCalcWith(files.With({"--csv", "bearing", "home", "FJ69cc"}));
  const std::string figures = OutputLines(bearing.out).at(1);
  EXPECT_NE(figures.find(",166,2181,"), std::string::npos) << figures;
  EXPECT_EQ(rows[1].substr(56, 10), "2181,3510,");
  // The next slot is the first of the day.
  EXPECT_EQ(rows[6].substr(0, 33), "next,00:00:00,14100,4U1UN,\"United");

  const CalcResult json = RunCalcWith(files.With({"--json", "beacons", "--time", "23:59:55", "--ssn", "100"}));
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["time"], "23:59:55");
  EXPECT_EQ(document["now"]["start"], "23:59:50");
  EXPECT_EQ(document["next"]["start"], "00:00:00");
  ASSERT_EQ(document["now"]["beacons"].size(), 5u);
  const nlohmann::json& caracas = document["now"]["beacons"][0];
  EXPECT_EQ(caracas["call"], "YV5B");
  EXPECT_EQ(caracas["shortPath"]["bearing"], 166.0);
  // Caracas on 20 m in the evening is open.
  EXPECT_EQ(caracas["open"], true);
  EXPECT_GE(caracas["rel"].get<double>(), 0.5);
  EXPECT_EQ(document["next"]["beacons"][4]["call"], "CS3B");
}

TEST(CalcBeacons, ABadTimeIsRefused) {
  BeaconFiles files;
  for (const char* time : {"24:00:00", "12:60:00", "12:00", "12:00:5", "1:00:00", "aa:bb:cc"}) {
    const CalcResult result = RunCalcWith(files.With({"beacons", "--time", time, "--ssn", "100"}));
    EXPECT_EQ(result.status, 2) << time;
    EXPECT_NE(result.err.find("--time: expected a UTC time HH:MM:SS"), std::string::npos) << result.err;
  }
}

}  // namespace
