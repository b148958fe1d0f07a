#include "app/create_config_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support/dialog_fixture.h"

namespace {
const std::vector<std::string> kLocation = {"5", ".", "2", "5", kEnterKey, "7", ".", "5", kEnterKey};

void AddAll(ScriptedPlatform& platform, std::initializer_list<std::vector<std::string>> groups) {
  for (const auto& keys : groups) platform.AddKeys(keys);
}
}  // namespace

TEST(CreateConfigFile, WritesTheFileShownInTheSummary) {
  DialogFixture f;
  AddAll(f.session.platform, {kLocation, {"y", "1", "2", kEnterKey, "u", "4", kEnterKey}});
  EXPECT_EQ(CreateConfigFile(), SetupEnd::Finished);

  EXPECT_EQ(f.dir.Read("Config.dat"), "\"5.25 N.\",\"7.50 W.\",\"U\",\"12\",\"4\"\r\n");
  EXPECT_EQ(f.dir.Read("Config.BAK"), f.dir.Read("Config.dat"));
  EXPECT_EQ(f.LastRow(10).substr(25, 24), "Home Latitude... 5.25 N.");
  EXPECT_EQ(f.LastRow(12).substr(25, 25), "Home Longitude... 7.50 W.");
  EXPECT_EQ(f.LastRow(14).substr(25, 27), "Printer FormFeed Code... 12");
  EXPECT_EQ(f.LastRow(16).substr(25, 21), "Daylight Savings Time");
  EXPECT_EQ(f.LastRow(18).substr(25, 17), "4 Digit Grid I.D.");
  EXPECT_TRUE(f.Shows(f.LastRow(24), " < ENTER > to Accept  < ESC > to Exit "));
  // A printer answer takes effect at once, but printing only becomes available at the next start.
  EXPECT_EQ(State().pageBreak, "\x0c");
  EXPECT_FALSE(State().printerAvailable);
  EXPECT_EQ(State().summerTimeRule, "U");
}

TEST(CreateConfigFile, NoPrinterEuropeSixDigitsAndASouthEastHome) {
  DialogFixture f;
  State().printerAvailable = true;
  State().pageBreak = "\x0c";
  AddAll(f.session.platform,
         {{"-", "3", ".", "9", kEnterKey, "-", "1", ".", "2", kEnterKey}, {"N", "E", "6", kEnterKey}});
  CreateConfigFile();
  EXPECT_EQ(f.dir.Read("Config.dat"), "\"3.90 S.\",\"1.20 E.\",\"E\",\"\",\"6\"\r\n");
  EXPECT_EQ(f.LastRow(14).substr(25, 21), "Printer not Available");
  EXPECT_EQ(f.LastRow(16).substr(25, 20), "European Summer Time");
  EXPECT_FALSE(State().printerAvailable);
  EXPECT_EQ(State().pageBreak, "");
}

// A European types Munich with its letters, and the summary shows what the file will hold.
TEST(CreateConfigFile, PlacesTypedWithTheirHemisphereLetters) {
  DialogFixture f;
  AddAll(f.session.platform,
         {{"4", "8", ".", "1", "4", "N", kEnterKey, "1", "1", ".", "6", "E", kEnterKey}, {"N", "E", "4", kEnterKey}});
  CreateConfigFile();
  EXPECT_EQ(f.session.platform.BeepCount(), 0);
  EXPECT_EQ(f.LastRow(10).substr(25, 25), "Home Latitude... 48.14 N.");
  EXPECT_EQ(f.LastRow(12).substr(25, 26), "Home Longitude... 11.60 E.");
  EXPECT_EQ(f.dir.Read("Config.dat"), "\"48.14 N.\",\"11.60 E.\",\"E\",\"\",\"4\"\r\n");
}

TEST(CreateConfigFile, QuestionsBeepAtOtherKeys) {
  DialogFixture f;
  AddAll(f.session.platform, {kLocation, {"X", "N", "Q", "N", "5", "4", "A", kEnterKey}});
  CreateConfigFile();
  EXPECT_EQ(f.session.platform.BeepCount(), 4);  // X, Q, 5 and A
  EXPECT_TRUE(f.Shows(f.RowAtKey(9, 10), "Do you have a printer (Y/N)?"));
  EXPECT_TRUE(f.Shows(f.RowAtKey(11, 10), "Summer Time Change (U=USA, E=Europe, N=None)"));
  EXPECT_TRUE(f.Shows(f.RowAtKey(13, 10), " (4) or (6) digit Grid Squares "));
  EXPECT_EQ(f.LastRow(16).substr(25, 13), "Standard Time");
  EXPECT_TRUE(f.dir.Exists("Config.dat"));
}

// Esc anywhere writes nothing; a typed field or the summary leaves the dialog, a key question
// stops it.
TEST(CreateConfigFile, EscapeWritesNothing) {
  const struct {
    const char* where;
    std::vector<std::string> keys;
    SetupEnd end;
  } cases[] = {
      {"latitude", {"5", kEscapeKey}, SetupEnd::Left},
      {"printer question", {kEscapeKey}, SetupEnd::Stopped},
      {"form-feed field", {"Y", "1", kEscapeKey}, SetupEnd::Left},
      {"summer time", {"N", kEscapeKey}, SetupEnd::Stopped},
      {"grid squares", {"N", "U", kEscapeKey}, SetupEnd::Stopped},
      {"summary", {"N", "U", "4", kEscapeKey}, SetupEnd::Left},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    DialogFixture f;
    f.dir.Write("Config.dat", "old");
    if (std::string(c.where) != "latitude") f.session.platform.AddKeys(kLocation);
    f.session.platform.AddKeys(c.keys);
    EXPECT_EQ(CreateConfigFile(), c.end);
    EXPECT_EQ(f.dir.Names(), std::set<std::string>{"Config.dat"});
    EXPECT_EQ(f.dir.Read("Config.dat"), "old");
  }
}

TEST(CreateConfigFile, AWriteThatFailsIsShownAndLosesNothing) {
  DialogFixture f;
  std::filesystem::create_directory("Config.dat");
  f.dir.Write("Config.BAK", "older");
  AddAll(f.session.platform, {kLocation, {"N", "U", "4", kEnterKey, " "}});
  CreateConfigFile();
  EXPECT_TRUE(f.Shows(f.LastRow(10), "Could not save Config.dat: Is a directory"));
  EXPECT_EQ(f.dir.Read("Config.BAK"), "older");
  EXPECT_EQ(f.session.platform.KeysLeft(), 0u);
}
