#include "files/config_writer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/apply_config.h"
#include "files/config_file.h"
#include "support/temp_directory.h"

namespace {
Config Example() { return Config{"5.25 N.", "7.50 W.", "U", "12", "4"}; }
}  // namespace

TEST(FormatConfigLine, TheThirtyFourByteExample) {
  const std::string line = FormatConfigLine(Example());
  EXPECT_EQ(line, "\"5.25 N.\",\"7.50 W.\",\"U\",\"12\",\"4\"\r\n");
  EXPECT_EQ(line.size(), 34u);
  EXPECT_EQ(FormatConfigLine(Config{".50 N.", "0.00 W.", "N", "", "6"}), "\".50 N.\",\"0.00 W.\",\"N\",\"\",\"6\"\r\n");
}

TEST(WriteConfigFile, FirstWriteMakesAnEqualBackupAndLaterWritesKeepThePrevious) {
  TempDirectory dir;
  dir.WorkInside();
  SaveOutcome outcome;
  WriteConfigFile(Example(), outcome);
  ASSERT_TRUE(outcome.saved) << outcome.message;
  EXPECT_EQ(dir.Read("Config.BAK"), dir.Read("Config.dat"));
  EXPECT_TRUE(SameTime(dir.ModifiedTime("Config.dat"), dir.ModifiedTime("Config.BAK")));

  const Config second{"3.90 S.", "1.20 E.", "E", "", "6"};
  WriteConfigFile(second, outcome);
  ASSERT_TRUE(outcome.saved);
  EXPECT_EQ(dir.Read("Config.dat"), FormatConfigLine(second));
  EXPECT_EQ(dir.Read("Config.BAK"), FormatConfigLine(Example()));
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"Config.BAK", "Config.dat"}));
}

// A backup spelt another way is the same file: it is replaced, not joined by a second one.
TEST(WriteConfigFile, BackupOfAnyCaseIsTheBackup) {
  TempDirectory dir;
  dir.WorkInside();
  dir.Write("Config.dat", "old");
  dir.Write("config.bak", "older");
  SaveOutcome outcome;
  WriteConfigFile(Example(), outcome);
  ASSERT_TRUE(outcome.saved);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"Config.dat", "config.bak"}));
  EXPECT_EQ(dir.Read("config.bak"), "old");
}

TEST(WriteConfigFile, WhatIsWrittenReadsBack) {
  TempDirectory dir;
  dir.WorkInside();
  SaveOutcome outcome;
  WriteConfigFile(Config{"3.90 S.", "1.20 E.", "E", "12", "6"}, outcome);
  Config read;
  ASSERT_TRUE(ReadConfigFile("Config.dat", read));
  ProgramState state;
  ApplyConfig(read, state);
  EXPECT_FLOAT_EQ(state.homeLatitude, -3.9f);
  EXPECT_FLOAT_EQ(state.homeLongitude, -1.2f);
  EXPECT_EQ(state.summerTimeRule, "E");
  EXPECT_TRUE(state.printerAvailable);
  EXPECT_EQ(state.pageBreak, "\x0c");
  EXPECT_TRUE(state.sixDigitGrid);
}

TEST(WriteConfigFile, AFailedWriteKeepsBothFiles) {
  TempDirectory dir;
  dir.WorkInside();
  std::filesystem::create_directory("Config.dat");
  dir.Write("Config.BAK", "older");
  SaveOutcome outcome;
  WriteConfigFile(Example(), outcome);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.message, "Could not save Config.dat: Is a directory");
  EXPECT_EQ(dir.Read("Config.BAK"), "older");
}

// Damaged files as an operator might leave them: start-up's reading must take them without
// stopping, giving the documented defaults.
TEST(ReadConfig, DamagedLinesGiveDefaultsWithoutFailing) {
  const struct {
    const char* line;
    float latitude;
    bool printer;
    std::string pageBreak;
  } cases[] = {
      {"\"5.25 N.\",\"7.50 W.\"\r\n", 5.25f, false, ""},                // fewer than five fields
      {"\"N.\",\"W.\",\"U\",\"-12\",\"4\"\r\n", 0.0f, true, ""},        // no number, negative code
      {"\"5 N.\",\"7 W.\",\"U\",\"99999\",\"4\"\r\n", 5.0f, true, ""},  // code too big for a character
      {"", 0.0f, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Config config;
    ParseConfigLine(c.line, config);
    ProgramState state;
    ApplyConfig(config, state);
    EXPECT_FLOAT_EQ(state.homeLatitude, c.latitude);
    EXPECT_EQ(state.printerAvailable, c.printer);
    EXPECT_EQ(state.pageBreak, c.pageBreak);
  }
}
