#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/startup.h"
#include "prefixdb/prefix_table.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "support/station_files.h"
#include "support/temp_directory.h"
#include "ui/keys.h"
#include "ui/program_state.h"

namespace {

const std::string kNoPrinterConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";
const std::string kDown = ExtendedKeyText(kScanDown);

// One run of the whole program in a fresh directory through the scripted terminal.
class ProgramRun : public ::testing::Test {
 protected:
  ProgramRun() {
    directory.WorkInside();
    directory.Write("Dx.dat", "");
  }
  ~ProgramRun() override { ThePrefixTable() = PrefixTable{}; }

  int Run(const std::vector<std::string>& keys) {
    session.platform.SetToday(CalendarDate{12, 20, 2026});
    session.platform.AddKeys(keys);
    return RunProgram(functions);
  }
  const Screen& ScreenAtKey(std::size_t i) const { return session.platform.KeyScreens().at(i); }

  TempDirectory directory;
  ScriptedSession session;
  MenuFunctions functions = BuiltMenuFunctions();  // what the menus run
};

TEST_F(ProgramRun, TitleWindowWhileStarting) {
  directory.Write("Config.dat", kPrinterConfig);
  session.platform.SetToday(CalendarDate{12, 20, 2026});
  StartProgram();
  EXPECT_EQ(ScreenText(TheScreen(), 6, 18, 17, 63), R"(  ╒═════════════════════════════════════════╕  
  │                                         │  
  │                Tarvolin                 │  
  │                                         │  
  │              Release 1.33               │  
  │                                         │  
  │                                         │  
  │                                         │  
  │                                         │  
  │                                         │  
  │       Loading Data....Please Wait       │  
  │                                         │  
  ╘═════════════════════════════════════════╛  )");
  EXPECT_EQ(
      ScreenRow(TheScreen(), 1), "╒" + [] {
        std::string edge;
        for (int i = 0; i < 78; ++i) edge += "═";
        return edge;
      }() + "╕");
  EXPECT_EQ(State().homeLatitude, 40.0f);
  EXPECT_EQ(State().currentYear, 2026);
  EXPECT_EQ(ShownMainMenuItems(State().printerAvailable).size(), 7u);
}

TEST_F(ProgramRun, MainMenuItemsWithAndWithoutPrinter) {
  for (const auto& [config, lastItemRow, lastItem] :
       {std::tuple{kPrinterConfig, 18, "File Utilities"}, std::tuple{kNoPrinterConfig, 16, "File Utilities"}}) {
    directory.Write("Config.dat", config);
    EXPECT_EQ(Run({}), kKeysRanOutStatus);
    const Screen& menu = session.platform.KeyScreens().back();
    EXPECT_NE(ScreenRow(menu, lastItemRow).find(lastItem), std::string::npos) << ScreenRow(menu, lastItemRow);
    EXPECT_NE(ScreenRow(menu, 4).find(" MAIN MENU "), std::string::npos);
    EXPECT_NE(ScreenRow(menu, lastItemRow + 2).find("Tarvolin     Release 1.33"), std::string::npos);
  }
  // Without a printer the fifth item is the Grid Locator.
  EXPECT_NE(ScreenRow(session.platform.KeyScreens().back(), 14).find("Grid Locator"), std::string::npos);
}

TEST_F(ProgramRun, ColoursOfTheMenuOnColourAndMonochromeDisplays) {
  directory.Write("Config.dat", kPrinterConfig);
  for (const bool monochrome : {false, true}) {
    session.platform.SetMonochrome(monochrome);
    EXPECT_EQ(Run({}), kKeysRanOutStatus);
    const Screen& menu = session.platform.KeyScreens().back();
    const auto attributeAt = [&](int row, int column) { return menu.cells[row - 1][column - 1].attribute; };
    EXPECT_EQ(attributeAt(3, 10), monochrome ? 0x07 : 0x1F) << "work area";
    EXPECT_EQ(attributeAt(8, 25), monochrome ? 0x07 : 0x4F) << "window";
    EXPECT_EQ(attributeAt(6, 40), monochrome ? 0x70 : 0x74) << "bar";
    EXPECT_EQ(attributeAt(24, 10), monochrome ? 0x70 : 0x4F) << "status line";
    EXPECT_EQ(attributeAt(1, 1), monochrome ? 0x07 : 0x1F) << "outer frame";
  }
}

TEST_F(ProgramRun, DamagedConfigurationsStillReachTheMainMenu) {
  const std::vector<std::string> configs = {
      "",                                                                        // empty
      "\"40.00 N.\",\"75.0",                                                     // truncated
      "\"40.00 N.\",\"75.00 W.\"\r\n",                                           // two fields
      std::string("\xff\xfe\x00\x01\"\x80\",,,\x1b[2J", 14),                     // binary bytes
      "\"99999999999999999999 S.\",\"-1e308 E.\",\"Q\",\"-77777\",\"1e9\"\r\n",  // absurd numbers
  };
  for (const std::string& config : configs) {
    directory.Write("Config.dat", config);
    EXPECT_EQ(Run({}), kKeysRanOutStatus);
    EXPECT_NE(ScreenRow(session.platform.KeyScreens().back(), 4).find(" MAIN MENU "), std::string::npos);
  }
}

TEST_F(ProgramRun, EscAsksToQuitAndNBringsTheMenuBack) {
  directory.Write("Config.dat", kPrinterConfig);
  EXPECT_EQ(Run({kEscapeKey, "x", "n"}), kKeysRanOutStatus);
  ASSERT_EQ(session.platform.KeyScreens().size(), 4u);
  EXPECT_EQ(ScreenRow(ScreenAtKey(1), 24),
            "│" + std::string(23, ' ') + " Confirm Quit...(Y)es or (N)o " + std::string(25, ' ') + "│");
  EXPECT_EQ(session.platform.BeepCount(), 1);  // the x
  EXPECT_NE(ScreenRow(ScreenAtKey(3), 4).find(" MAIN MENU "), std::string::npos);
  EXPECT_FALSE(directory.Exists("Config.BAK"));  // nothing is copied before Y
}

TEST_F(ProgramRun, QuitMakesOnlyTheMissingBackupsWithTheFilesDates) {
  directory.Write("Config.dat", kPrinterConfig);
  directory.Write("Dx.dat", std::string(134, 'x'));
  directory.Write("Dx.Bak", "older backup");
  directory.SetModifiedTime("Config.dat", 1'000'000'000);
  EXPECT_EQ(Run({kEscapeKey, "Y"}), 0);
  EXPECT_EQ(directory.Read("Config.BAK"), kPrinterConfig);
  EXPECT_TRUE(SameTime(directory.ModifiedTime("Config.BAK"), directory.ModifiedTime("Config.dat")));
  EXPECT_EQ(directory.ModifiedTime("Config.BAK").tv_sec, 1'000'000'000);
  EXPECT_EQ(directory.Read("Dx.Bak"), "older backup");  // an existing backup, whatever its case, stays
  EXPECT_FALSE(directory.Exists("Dx.BAK"));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowText(session.platform.LastShown(), row), std::string(80, ' '));
}

TEST_F(ProgramRun, SixItemMenuRunsGridLocatorAndFileUtilities) {
  directory.Write("Config.dat", kNoPrinterConfig);
  int gridLocatorRuns = 0;
  functions.gridLocator = [&] { ++gridLocatorRuns; };
  // Fifth item, then the sixth opens File Utilities, Esc back to the main menu.
  EXPECT_EQ(Run({kDown, kDown, kDown, kDown, kEnterKey, kDown, kDown, kDown, kDown, kDown, kEnterKey, kEscapeKey}),
            kKeysRanOutStatus);
  EXPECT_EQ(gridLocatorRuns, 1);
  const auto& screens = session.platform.KeyScreens();
  EXPECT_NE(ScreenRow(screens.at(11), 8).find(" FILE UTILITIES "), std::string::npos);
  EXPECT_NE(ScreenRow(screens.at(12), 4).find(" MAIN MENU "), std::string::npos);
}

TEST_F(ProgramRun, FileUtilitiesAddARecordThatIsSavedAndQuit) {
  directory.Write("Config.dat", kPrinterConfig);
  std::vector<std::string> keys = {kDown, kDown, kDown, kDown, kDown, kDown, kEnterKey, kEnterKey};
  for (const std::string& key : TypedKeys("ZL")) keys.push_back(key);
  keys.push_back(kEnterKey);
  for (const std::string& key : TypedKeys("NEW ZEALAND")) keys.push_back(key);
  keys.push_back(ExtendedKeyText(kScanF10));
  for (const std::string& key : {std::string("N"), kEscapeKey, kEscapeKey, std::string("Y")}) keys.push_back(key);
  EXPECT_EQ(Run(keys), 0);
  EXPECT_EQ(directory.Read("Dx.dat").size(), 134u);
  EXPECT_EQ(directory.Read("Dx.dat").substr(2, 4), "ZL  ");
  EXPECT_EQ(directory.Read("Dx.BAK"), "");  // the empty database before the save
}

TEST_F(ProgramRun, EscInTheMufMenuReturnsToTheMainMenu) {
  directory.Write("Config.dat", kPrinterConfig);
  std::vector<bool> paths;
  functions.pathForecast = [&](bool longPath) { paths.push_back(longPath); };
  EXPECT_EQ(Run({kDown, kEnterKey, kEscapeKey, kDown, kEnterKey, kDown, kEnterKey}), kKeysRanOutStatus);
  const auto& screens = session.platform.KeyScreens();
  EXPECT_NE(ScreenRow(screens.at(2), 8).find(" MUF "), std::string::npos);
  EXPECT_NE(ScreenRow(screens.at(3), 4).find(" MAIN MENU "), std::string::npos);
  EXPECT_EQ(ScreenRow(screens.at(3), 24).find("Confirm Quit"), std::string::npos);
  EXPECT_EQ(paths, std::vector<bool>{true});
}

TEST_F(ProgramRun, EachMufItemRunsItsForecast) {
  directory.Write("Config.dat", kPrinterConfig);
  // Flux and date, then the short or long path from home to 51.5 N 0.1 W, or the radial hour.
  std::vector<std::string> path = {"1", "5", "0", kEnterKey, kEnterKey, kEnterKey, kDown, kDown, kEnterKey};
  for (const std::string& key : TypedKeys("51.5\r.1\r")) path.push_back(key);
  const struct {
    int item;
    std::vector<std::string> keys;
    int row;
    std::string text;
  } cases[] = {
      {1, path, 10, "Distance =  3,534 Statute Miles"},
      {2, path, 10, "Distance = 21,339 Statute Miles"},
      {3, {"1", "5", "0", kEnterKey, kEnterKey}, 10, "Calculation Time is "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ScriptedSession fresh;  // a fresh scripted terminal for each run of the program
    std::vector<std::string> keys = {kDown, kEnterKey};
    for (int i = 1; i < c.item; ++i) keys.push_back(kDown);
    keys.push_back(kEnterKey);
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    fresh.platform.SetToday(CalendarDate{3, 16, 2023});
    fresh.platform.AddKeys(keys);
    EXPECT_EQ(RunProgram(), kKeysRanOutStatus);
    EXPECT_NE(ScreenRow(fresh.platform.KeyScreens().back(), c.row).find(c.text), std::string::npos);
  }
}

TEST_F(ProgramRun, WithoutConfigurationTheSetUpDialogRunsBeforeTheMenu) {
  std::vector<std::string> keys = {"C"};
  for (const char* typed : {"40", "75"}) {
    for (const std::string& key : TypedKeys(typed)) keys.push_back(key);
    keys.push_back(kEnterKey);
  }
  for (const char* answer : {"N", "U", "4"}) keys.push_back(answer);
  keys.push_back(kEnterKey);
  EXPECT_EQ(Run(keys), kKeysRanOutStatus);
  EXPECT_EQ(directory.Read("Config.dat"), "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  const Screen& menu = session.platform.KeyScreens().back();
  EXPECT_NE(ScreenRow(menu, 4).find(" MAIN MENU "), std::string::npos);
  EXPECT_NE(ScreenRow(menu, 14).find("Grid Locator"), std::string::npos);  // no printer: 6 items
  EXPECT_EQ(State().homeLongitude, 75.0f);
}

TEST_F(ProgramRun, LeavingTheSetUpDialogAsksToQuit) {
  EXPECT_EQ(Run({"C", kEscapeKey, "Y"}), 0);
  EXPECT_FALSE(directory.Exists("Config.dat"));
}

}  // namespace
