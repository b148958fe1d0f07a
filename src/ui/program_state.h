#pragma once
// The one program-wide record every screen reads: colours, status row, the month and year,
// and configuration values.
#include <cstdint>
#include <string>

struct ProgramState {
  bool monochrome = false;
  int foregroundColour = 15;
  int backgroundColour = 1;
  int windowColour = 4;
  std::int16_t statusRow = 24;
  int currentMonth = 1;
  std::int16_t currentYear = 2000;  // the year of start-up, whose calendar the screens use

  float homeLatitude = 0;   // degrees, north positive
  float homeLongitude = 0;  // degrees, west positive
  std::string summerTimeRule = "N";
  bool printerAvailable = false;
  std::string pageBreak;
  bool sixDigitGrid = false;
  bool kilometres = false;  // distances in kilometres instead of statute miles (--km)

  bool ituForecast = false;  // "--model itu" on the command line: the forecasts use the second model
};

// The one shared instance.
ProgramState& State();
