// The whole program over a database of damaged and edge entries: every function that takes a
// place, with each entry as that place, and the printouts. No screen and no printed line shows
// a garbled number, a printed line holds no control byte, a damaged position shows its figures
// as "---" (never a made-up bearing or "24 Hr. Daylight"), and a valid one shows no "---".
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/startup.h"
#include "geo/beam_heading_chart.h"
#include "prefixdb/prefix_table.h"
#include "support/hostile_database.h"
#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "support/station_files.h"
#include "support/temp_directory.h"
#include "ui/keys.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);
constexpr std::size_t kFigures = 51;  // the four figures of a chart line, from column 52
const std::string kNoFigures = "---      ---    ---      ---";
using Keys = std::vector<std::string>;

Keys operator+(Keys keys, const Keys& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Item n of a menu.
Keys Item(int n) { return Keys(static_cast<std::size_t>(n - 1), kDown) + Keys{kEnterKey}; }

// The prefix typed at the prefix search, and its one match accepted.
Keys Found(const std::string& prefix) { return TypedKeys(prefix) + Keys{kEnterKey, kEnterKey}; }

// The entry picked in the record browser: the bar moved down to it from the first.
Keys Picked(const std::string& prefix) {
  std::size_t index = 0;
  while (HostileEntries()[index].prefix != prefix) ++index;
  return Keys(index, kDown) + Keys{kEnterKey};
}

const Keys kFlux = TypedKeys("150") + Keys{kEnterKey};
const Keys kAcceptDate = {kEnterKey};

// One function run with an entry as its place: the keys from the main menu to the result and
// its printout, a text only the result screen shows, and what that screen shows for a damaged
// position.
struct Walk {
  const char* name;
  Keys (*keys)(const std::string& prefix);
  const char* resultMarker;
  std::vector<std::string> damagedShows;
};

// clang-format off
const Walk kWalks[] = {
    {"bearing-distance", [](const std::string& p) { return Item(1) + Item(1) + Item(1) + Found(p); },
     "S/P Bearing", {"S/P Bearing =  --- Degrees"}},
    {"bearing-distance from the browser", [](const std::string& p) { return Item(1) + Item(1) + Item(2) + Picked(p); },
     "S/P Bearing", {"S/P Bearing =  --- Degrees"}},
    {"short path", [](const std::string& p) { return Item(2) + Item(1) + kFlux + kAcceptDate + Item(1) + Item(1) + Found(p) + Keys{"P"}; },
     "Beam Heading", {"Distance =    --- Statute Miles", "Beam Heading = --- Degrees", "Path Length is --- hops"}},
    {"long path", [](const std::string& p) { return Item(2) + Item(2) + kFlux + kAcceptDate + Item(1) + Item(1) + Found(p) + Keys{"P"}; },
     "Beam Heading", {"00:00    ---    ---"}},
    {"radial", [](const std::string& p) {
       return Item(2) + Item(3) + kFlux + kAcceptDate + Keys{kEnterKey} + Item(2) + Found(p) + TypedKeys("2") +
              Keys{kEnterKey, "P"};
     },
     "Hop Radial MUF", {"0       ---   ---"}},
    {"sunrise table", [](const std::string& p) { return Item(4) + Item(2) + Found(p) + Keys{"P"}; },
     "Sunrise Table for", {"Dec  1    --:--:--      --:--:--"}},
    {"gray line", [](const std::string& p) {
       return Item(3) + kAcceptDate + Item(2) + Found(p) + Item(1) + Keys{"P", kEscapeKey} + Item(2) + Keys{"P"};
     },
     "Gray Line Table for", {"is --:--:-- UTC"}},
    {"grid locator", [](const std::string& p) { return Item(6) + Item(2) + Found(p); }, "is in Grid",
     {"is in Grid ---"}},
    {"grid locator from the browser", [](const std::string& p) { return Item(6) + Item(3) + Picked(p); },
     "is in Grid", {"is in Grid ---"}},
};
// clang-format on

class DamagedPositions : public ::testing::Test {
 protected:
  DamagedPositions() {
    directory.WorkInside();
    directory.Write("Config.dat", kPrinterConfig);
    directory.Write("Dx.dat", HostileDatabaseBytes());
  }
  ~DamagedPositions() override { ThePrefixTable() = PrefixTable{}; }

  // The program run on the keys (December 20, 21:00 UTC) until they run out.
  void Run(ScriptedSession& session, const Keys& keys) {
    session.platform.SetToday(CalendarDate{12, 20, 2026});
    session.platform.SetUtcClockHour(21);
    session.platform.AddKeys(keys);
    ASSERT_EQ(RunProgram(), kKeysRanOutStatus);
  }

  // Every screen shown and every printed line: no garbled number, no control byte printed.
  static void ExpectNoGarbage(const ScriptedSession& session) {
    for (const Screen& screen : session.platform.KeyScreens()) {
      const std::string text = ScreenText(screen, 1, kScreenRows);
      EXPECT_EQ(GarbageIn(text), "") << text;
    }
    for (const PrintedItem& item : session.platform.Printed()) {
      if (item.pageBreak) continue;
      EXPECT_EQ(GarbageIn(item.text), "") << item.text;
      for (const char c : item.text) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << item.text;
    }
  }

  TempDirectory directory;
};

std::string LastScreenShowing(const ScriptedSession& session, const std::string& marker) {
  const auto& screens = session.platform.KeyScreens();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    const std::string text = ScreenText(*it, 1, kScreenRows);
    if (text.find(marker) != std::string::npos) return text;
  }
  return "";
}

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(DamagedPositions, EveryFunctionWithEachEntryAsItsPlace) {
  for (const Walk& walk : kWalks) {
    for (const HostileEntry& entry : HostileEntries()) {
      SCOPED_TRACE(std::string(walk.name) + " with " + entry.prefix);
      ScriptedSession session;
      Run(session, walk.keys(entry.prefix));
      ExpectNoGarbage(session);
      const std::string result = LastScreenShowing(session, walk.resultMarker);
      ASSERT_NE(result, "") << "no result screen";
      if (entry.damagedPosition) {
        for (const std::string& shown : walk.damagedShows) EXPECT_TRUE(Holds(result, shown)) << shown << "\n" << result;
        EXPECT_FALSE(Holds(result, "24 Hr") || Holds(result, "24 Hour")) << result;
      } else {
        EXPECT_FALSE(Holds(result, "---") || Holds(result, "--:--")) << result;
      }
      // A damaged entry is never listed, whatever the place.
      for (const PrintedItem& item : session.platform.Printed()) {
        for (const HostileEntry& other : HostileEntries()) {
          if (other.damagedPosition && walk.name == std::string("gray line")) {
            EXPECT_FALSE(Holds(item.text, "  " + other.prefix + "   ")) << item.text;
          }
        }
      }
    }
  }
}

// The chart from home lists every entry, a damaged one with "---" for its four figures; from a
// damaged origin the title and every figure are "---".
TEST_F(DamagedPositions, BeamHeadingChartFromHomeAndFromEachEntry) {
  ScriptedSession fromHome;
  Run(fromHome, Item(5) + Item(1));
  ExpectNoGarbage(fromHome);
  const std::vector<std::string> lines = fromHome.platform.PrintedLines();
  ASSERT_GE(lines.size(), kBeamHeadingHeadLines + HostileEntries().size());  // then the page's end
  for (std::size_t i = 0; i < HostileEntries().size(); ++i) {
    const HostileEntry& entry = HostileEntries()[i];
    const std::string& line = lines[kBeamHeadingHeadLines + i];
    SCOPED_TRACE(line);
    EXPECT_EQ(line.substr(4, entry.prefix.size()), entry.prefix);
    if (entry.damagedPosition) {
      EXPECT_EQ(line.substr(kFigures), kNoFigures);
    } else {
      EXPECT_TRUE(
          std::regex_match(line.substr(kFigures), std::regex("[ 0-9]{3}   [ 0-9,]{6}    [ 0-9]{3}   [ 0-9,]{6}")));
    }
  }

  for (const HostileEntry& entry : HostileEntries()) {
    SCOPED_TRACE(entry.prefix);
    ScriptedSession session;
    Run(session, Item(5) + Item(2) + Found(entry.prefix));
    ExpectNoGarbage(session);
    const std::vector<std::string> printed = session.platform.PrintedLines();
    ASSERT_GE(printed.size(), kBeamHeadingHeadLines + HostileEntries().size());
    EXPECT_EQ(Holds(printed[1], "From ---") || Holds(printed[1], ", ---"), entry.damagedPosition) << printed[1];
    if (entry.damagedPosition) {
      for (std::size_t i = kBeamHeadingHeadLines; i < kBeamHeadingHeadLines + HostileEntries().size(); ++i) {
        EXPECT_EQ(printed[i].substr(kFigures), kNoFigures) << printed[i];
      }
    }
  }
}

// The browser shows "---" in the column of each damaged number, not the valid-looking line the
// file stored; the stored line of an undamaged entry is shown as it is.
TEST_F(DamagedPositions, TheBrowserMarksEachDamagedNumber) {
  ScriptedSession session;
  Run(session, Item(7) + Item(2));
  ExpectNoGarbage(session);
  const Screen& browser = session.platform.KeyScreens().back();
  for (std::size_t i = 0; i < HostileEntries().size(); ++i) {
    const HostileEntry& entry = HostileEntries()[i];
    const int row = 4 + static_cast<int>(i);
    SCOPED_TRACE(entry.prefix);
    ASSERT_EQ(ScreenText(browser, row, row, 3, 3 + static_cast<int>(entry.prefix.size()) - 1), entry.prefix);
    const bool zoneDamaged = entry.zone < -9 || entry.zone > 99;
    const bool latitudeDamaged = !(std::fabs(entry.latitude) <= 90) || std::fpclassify(entry.latitude) == FP_SUBNORMAL;
    const bool longitudeDamaged =
        !(std::fabs(entry.longitude) <= 180) || std::fpclassify(entry.longitude) == FP_SUBNORMAL;
    const bool anyDamaged = zoneDamaged || latitudeDamaged || longitudeDamaged;
    EXPECT_EQ(ScreenText(browser, row, row, 53, 58), zoneDamaged ? "│  ---" : anyDamaged ? "│   5 " : "│   7 ");
    EXPECT_EQ(Holds(ScreenText(browser, row, row, 59, 68), "---"), latitudeDamaged);
    EXPECT_EQ(Holds(ScreenText(browser, row, row, 69, 79), "---"), longitudeDamaged);
    if (!anyDamaged) {
      EXPECT_EQ(ScreenText(browser, row, row, 59, 79), "│ 40.00 N.│  75.00 W.");
    }
  }
}

}  // namespace
