#pragma once
// The one program-wide record every screen reads: colours, status row, calendar,
// fixed texts, configuration values and the escape flag.
#include <array>
#include <cstdint>
#include <string>

#include "base/one_based.h"

struct CalendarTables {
  OneBased<std::string, 12> monthName;  // "Jan" ... "Dec"
  OneBased<int, 12> daysInMonth;
  OneBased<int, 12> daysBeforeMonth;
};

struct ProgramState {
  bool monochrome = false;
  int foregroundColour = 15;
  int backgroundColour = 1;
  int windowColour = 4;
  std::int16_t statusRow = 24;
  int currentMonth = 1;
  std::int16_t currentYear = 2000;
  CalendarTables calendar;

  OneBased<std::string, 7> MainMenuItems;
  int mainMenuCount = 7;
  OneBased<std::string, 3> PropagationItems;
  OneBased<std::string, 4> GrayLineItems;
  OneBased<std::string, 5> LocationItems;
  OneBased<std::string, 3> FileUtilityItems;
  OneBased<std::string, 13> Labels;
  OneBased<float, 16> SunCoefficients;
  std::array<std::string, 24> HourLabels;  // indexed 0-23

  float homeLatitude = 0;   // degrees, north positive
  float homeLongitude = 0;  // degrees, west positive
  std::string summerTimeRule = "N";
  bool printerAvailable = false;
  std::string pageBreak;
  bool sixDigitGrid = false;
  bool kilometres = false;  // distances in kilometres instead of statute miles (--km)

  bool ituForecast = false;  // "--model itu" on the command line: the forecasts use the second model

  bool escapeFlag = false;
};

// The one shared instance.
ProgramState& State();
