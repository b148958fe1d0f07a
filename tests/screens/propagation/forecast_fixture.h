#pragma once
// A scripted run of the forecast screens on March 16, 2023 (day 75: not a leap year), with the
// outer frame drawn, the home station at 40 N 75 W and no printer unless a test adds one.
#include <string>
#include <vector>

#include "screens/common/location_chooser.h"
#include "support/dialog_fixture.h"
#include "support/screen_text.h"
#include "ui/keys.h"
#include "ui/window.h"

struct ForecastFixture : DialogFixture {
  ForecastFixture() {
    FillFixedTables(State(), CalendarDate{3, 16, 2023});
    session.platform.SetToday(CalendarDate{3, 16, 2023});
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    DrawOuterFrame();
  }
  ~ForecastFixture() { State().ituForecast = false; }

  // The keys go to the session's platform, or to the one a test put in its place, which gets
  // the same date and UTC hour.
  void UsePlatform(ScriptedPlatform& platform) {
    platform.SetToday(session.platform.Today());
    platform.SetUtcClockHour(session.platform.UtcClockHour());
    SetPlatform(&platform);
    keys = &platform;
  }
  void Keys(const std::vector<std::string>& more) { keys->AddKeys(more); }
  // Types each text and presses Enter after it.
  void Type(const std::vector<std::string>& entries) {
    for (const std::string& typed : entries) {
      keys->AddTyped(typed);
      keys->AddKey(kEnterKey);
    }
  }
  // Moves the chooser's bar down to item n and picks it.
  void Pick(int item) {
    for (int i = 1; i < item; ++i) Keys({ExtendedKeyText(kScanDown)});
    Keys({kEnterKey});
  }
  // The chooser's " Lat. - Lon. " way (item 4 of the full menu) with the two values.
  void LatLon(const std::string& latitude, const std::string& longitude, int item = 4) {
    Pick(item);
    Type({latitude, longitude});
  }
  void WithPrinter() {
    State().printerAvailable = true;
    State().pageBreak = "\f";
  }
  // Runs the screen until the keys run out; false when it returned first.
  bool Run(void (*screen)()) { return session.RunUntilKeysRunOut(screen); }

  const Screen& Last() const { return session.platform.KeyScreens().back(); }
  int Beeps() const { return session.platform.BeepCount(); }
  // The text of the screen at the last key read, rows and columns 1-based.
  std::string Text(int firstRow, int lastRow, int firstColumn = 1, int lastColumn = kScreenColumns) const {
    return ScreenText(Last(), firstRow, lastRow, firstColumn, lastColumn);
  }
  ScriptedPlatform* keys = &session.platform;

  bool WorkAreaBlank() const {
    return ScreenText(TheScreen(), 2, 24, 2, 79).find_first_not_of(" \n") == std::string::npos;
  }
};

// A printer whose first write fails, as a full disk would.
struct FirstWriteFails : ScriptedPlatform {
  PrintResult PrintLine(const std::string& line) override {
    if (failures-- > 0) return PrintResult{false, "Printer.txt: No space left on device"};
    return ScriptedPlatform::PrintLine(line);
  }
  int failures = 1;
};

// Every screen read at a key is shown too; a screen with the calculating window is shown only
// when the screen brings it to the terminal before the forecast is computed.
struct ShowRecorder : ScriptedPlatform {
  void Show(const Screen& screen) override {
    if (RowText(screen, 10).find(" Calculating.... Please Wait ") != std::string::npos) ++calculatingShows;
    ScriptedPlatform::Show(screen);
  }
  int calculatingShows = 0;
};
