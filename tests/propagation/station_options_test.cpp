// The station options both programs take, and their refusals.
#include "propagation/station_options.h"

#include <gtest/gtest.h>

namespace {

TEST(StationOptions, EachOptionSetsItsPartOfTheStation) {
  StationChoice choice;
  std::string message;
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{{"--power", "1500"},
                                                                                    {"--tx-gain", "12.5"},
                                                                                    {"--rx-gain", "-3"},
                                                                                    {"--noise", "rural"},
                                                                                    {"--mode", "ssb"},
                                                                                    {"--reliability", "90"}}) {
    ASSERT_TRUE(ApplyStationOption(choice, name, value, message)) << name << ": " << message;
  }
  Station station = ChosenStation(choice);
  EXPECT_EQ(station.powerW, 1500);
  EXPECT_EQ(station.txGainDbi, 12.5);
  EXPECT_EQ(station.rxGainDbi, -3);
  EXPECT_EQ(station.noise, NoiseEnvironment::kRural);
  EXPECT_EQ(station.mode, StationMode::kSsb);
  EXPECT_NEAR(station.requiredSnrDbHz, 43.98, 0.01);  // 10 dB in 2,500 Hz
  EXPECT_NEAR(station.reliability, 0.9, 1e-12);
  // --required-snr overrides the mode's need whichever comes first.
  ASSERT_TRUE(ApplyStationOption(choice, "--required-snr", "30", message));
  ASSERT_TRUE(ApplyStationOption(choice, "--mode", "ft8", message));
  EXPECT_EQ(ChosenStation(choice).requiredSnrDbHz, 30);
  StationChoice dipole;
  ASSERT_TRUE(ApplyStationOption(dipole, "--antenna", "dipole:12", message));
  EXPECT_EQ(ChosenStation(dipole).dipoleHeightM, 12);
  EXPECT_EQ(StationLine(ChosenStation(dipole)),
            "100 W, dipole at 12 m, residential noise, CW at 24 dB-Hz, open at 50 %");
}

TEST(StationOptions, TheModesNeeds) {
  EXPECT_NEAR(RequiredSnrDbHz(StationMode::kSsb), 43.98, 0.01);
  EXPECT_NEAR(RequiredSnrDbHz(StationMode::kCw), 23.98, 0.01);
  EXPECT_NEAR(RequiredSnrDbHz(StationMode::kFt8), 12.98, 0.01);
}

TEST(StationOptions, BadValuesAreRefusedInOneLineNamingTheOption) {
  const std::pair<const char*, const char*> bad[] = {
      {"--power", "0"},          {"--power", "-5"},          {"--power", "10000001"},  {"--power", "nan"},
      {"--power", "100W"},       {"--tx-gain", "-20.5"},     {"--rx-gain", "31"},      {"--tx-gain", ""},
      {"--antenna", "dipole:0"}, {"--antenna", "dipole:-1"}, {"--antenna", "yagi:10"}, {"--antenna", "dipole:"},
      {"--noise", "urban"},      {"--mode", "psk"},          {"--reliability", "0"},   {"--reliability", "99.5"},
      {"--reliability", "100"},  {"--required-snr", "inf"},
  };
  for (const auto& [name, value] : bad) {
    StationChoice choice;
    std::string message;
    EXPECT_FALSE(ApplyStationOption(choice, name, value, message)) << name << " " << value;
    EXPECT_EQ(message.rfind(std::string(name) + ": expected ", 0), 0u) << message;
    EXPECT_NE(message.find("got \"" + std::string(value) + "\""), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  // The edges are taken.
  StationChoice edges;
  std::string message;
  EXPECT_TRUE(ApplyStationOption(edges, "--power", "10000000", message));
  EXPECT_TRUE(ApplyStationOption(edges, "--tx-gain", "-20", message));
  EXPECT_TRUE(ApplyStationOption(edges, "--rx-gain", "30", message));
  EXPECT_TRUE(ApplyStationOption(edges, "--reliability", "1", message));
  EXPECT_TRUE(ApplyStationOption(edges, "--reliability", "99", message));
}

}  // namespace
