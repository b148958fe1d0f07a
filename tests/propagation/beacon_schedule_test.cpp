// The International Beacon Project's schedule against its published table, and a beacon's
// path judged as the forecast judges the path the other way round.
#include "propagation/beacon_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geo/angles.h"
#include "propagation/beacon_path.h"

namespace {

// From the published schedule (NCDXF, "Transmission schedule"): for some beacons, the minute
// and second of the 3-minute cycle at which each frequency (14.100 ... 28.200) begins.
struct PublishedRow {
  const char* call;
  const char* starts[5];
};
const PublishedRow kPublished[] = {
    {"4U1UN", {"00:00", "00:10", "00:20", "00:30", "00:40"}},  {"VE8AT", {"00:10", "00:20", "00:30", "00:40", "00:50"}},
    {"JA2IGY", {"01:00", "01:10", "01:20", "01:30", "01:40"}}, {"4X6TU", {"02:00", "02:10", "02:20", "02:30", "02:40"}},
    {"CS3B", {"02:20", "02:30", "02:40", "02:50", "00:00"}},   {"LU4AA", {"02:30", "02:40", "02:50", "00:00", "00:10"}},
    {"OA4B", {"02:40", "02:50", "00:00", "00:10", "00:20"}},   {"YV5B", {"02:50", "00:00", "00:10", "00:20", "00:30"}},
};

long CycleSecond(const std::string& text) { return std::stol(text.substr(0, 2)) * 60 + std::stol(text.substr(3)); }

TEST(BeaconSchedule, TheBeaconOnEachFrequencyMatchesThePublishedTable) {
  ASSERT_EQ(kIbpBeacons.size(), 18u);
  // At each start, in the first cycle of the day, in one at 14:21, its last second, and the
  // last cycle before midnight.
  for (const long cycle : {0L, 14 * 3600L + 21 * 60L, 86400L - 180L}) {
    for (const PublishedRow& row : kPublished) {
      for (int f = 0; f < 5; ++f) {
        const long start = cycle + CycleSecond(row.starts[f]);
        for (const long second : {start, start + 9}) {
          SCOPED_TRACE(std::string(row.call) + " " + std::to_string(second) + " f" + std::to_string(f));
          EXPECT_STREQ(kIbpBeacons[static_cast<std::size_t>(IbpBeaconAt(f, second))].call, row.call);
        }
        EXPECT_STRNE(kIbpBeacons[static_cast<std::size_t>(IbpBeaconAt(f, start + 10))].call, row.call);
      }
    }
  }
  // Each frequency hears each beacon once a cycle, and the five frequencies carry five beacons.
  for (int f = 0; f < 5; ++f) {
    std::array<int, 18> heard{};
    for (long second = 0; second < kIbpCycleSeconds; second += kIbpSlotSeconds) ++heard[IbpBeaconAt(f, second)];
    for (int count : heard) EXPECT_EQ(count, 1);
  }
  // The day wraps: the second after 23:59:59 is 00:00:00.
  EXPECT_EQ(IbpBeaconAt(0, 86400), IbpBeaconAt(0, 0));
  EXPECT_EQ(IbpSlotStart(86399), 86390);
  EXPECT_EQ(IbpSlotStart(86400 + 15), 10);
}

TEST(BeaconPath, FromHomeWithTheBeaconsCwAtOneHundredWatts) {
  StationChoice choice;
  choice.station.powerW = 1500;
  choice.station.mode = StationMode::kSsb;
  choice.station.requiredSnrDbHz = RequiredSnrDbHz(StationMode::kSsb);
  choice.station.reliability = 0.3;
  const Station station = BeaconStation(choice);
  EXPECT_EQ(station.powerW, 100);
  EXPECT_EQ(station.mode, StationMode::kCw);
  EXPECT_EQ(station.requiredSnrDbHz, RequiredSnrDbHz(StationMode::kCw));
  EXPECT_EQ(station.reliability, 0.3);
  choice.requiredSnrGiven = true;
  EXPECT_EQ(BeaconStation(choice).requiredSnrDbHz, RequiredSnrDbHz(StationMode::kSsb));

  // Home at 40 N 75 W; 4U1UN in New York, 122 km away (bearing 45 degrees); YV5B in Caracas.
  const float homeLatitude = DegToRad(40.0f);
  const float homeLongitude = DegToRad(75.0f);
  const ItuConditions conditions{2027, 1, 5, 100};
  const BeaconPath caracas = PrepareBeaconPath("FJ69cc", homeLatitude, homeLongitude, conditions, station);
  ASSERT_TRUE(caracas.signal.valid);
  EXPECT_NEAR(RadToDeg(caracas.beacon.latitude), 9.10, 0.01);
  EXPECT_NEAR(RadToDeg(caracas.beacon.longitude), 67.79, 0.01);
  EXPECT_NEAR(RadToDeg(caracas.fromHome.bearing), 166, 0.5);
  // The signal path runs from the beacon: its transmitter is in Caracas, its receiver at home.
  EXPECT_FLOAT_EQ(caracas.signal.txLatitude, caracas.beacon.latitude);
  EXPECT_FLOAT_EQ(caracas.signal.rxLatitude, homeLatitude);
  // Open in the evening on 20 m, closed on 10 m at local midnight in January.
  const BeaconReception evening = JudgeBeacon(caracas, 23.9f, 14100);
  EXPECT_TRUE(evening.figures.hasMode);
  EXPECT_TRUE(evening.open);
  const BeaconReception night = JudgeBeacon(caracas, 5.0f, 28200);
  EXPECT_FALSE(night.open);
  EXPECT_FALSE(PrepareBeaconPath("ZZ99zz", homeLatitude, homeLongitude, conditions, station).signal.valid);
  EXPECT_FALSE(
      JudgeBeacon(PrepareBeaconPath("ZZ99zz", homeLatitude, homeLongitude, conditions, station), 12, 14100).open);
}

}  // namespace
