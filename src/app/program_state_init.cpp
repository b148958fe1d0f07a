#include "app/program_state_init.h"

#include <cstdio>

#include "sun/sun_constants.h"

namespace {
struct MonthEntry {
  const char* name;
  int days;
};
constexpr MonthEntry kMonths[12] = {{"Jan", 31}, {"Feb", 28}, {"Mar", 31}, {"Apr", 30}, {"May", 31}, {"Jun", 30},
                                    {"Jul", 31}, {"Aug", 31}, {"Sep", 30}, {"Oct", 31}, {"Nov", 30}, {"Dec", 31}};

template <typename List>
void Fill(List& list, std::initializer_list<const char*> texts) {
  int i = 1;
  for (const char* text : texts) list(i++) = text;
}
}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void ChooseColourScheme(ProgramState& state, bool monochrome) {
  state.monochrome = monochrome;
  state.foregroundColour = monochrome ? 7 : 15;
  state.backgroundColour = monochrome ? 0 : 1;
  state.windowColour = monochrome ? 0 : 4;
}

void FillFixedTables(ProgramState& state, const CalendarDate& today) {
  state.statusRow = 24;
  state.currentMonth = today.month;
  state.currentYear = static_cast<std::int16_t>(today.year);

  int before = 0;
  for (int m = 1; m <= 12; ++m) {
    state.calendar.monthName(m) = kMonths[m - 1].name;
    state.calendar.daysInMonth(m) = kMonths[m - 1].days;
    if (m == 2 && IsLeapYear(today.year)) state.calendar.daysInMonth(m) = 29;
    state.calendar.daysBeforeMonth(m) = before;
    before += state.calendar.daysInMonth(m);
  }

  Fill(state.MainMenuItems, {" Bearing-Distance ", " Propagation Forecast ", " Gray Line ", " Sunrise-Sunset Table ",
                             " Beam Heading Table ", " Grid Locator ", " File Utilities "});
  state.mainMenuCount = 7;
  Fill(state.GrayLineItems, {" Sunrise Gray Line ", " Sunset Gray Line ", "", ""});
  Fill(state.PropagationItems, {" Short Path ", " Long Path ", " Radial "});
  Fill(state.LocationItems, {" Home Location ", " Prefix ", " Select ", " Lat. - Lon. ", " Grid Square "});
  Fill(state.FileUtilityItems, {" Add Record ", " Select Record ", " Create Config File "});
  Fill(state.Labels, {" Prefix: ", " Country: ", " Zone: ", " Continent: ", " Latitude: ", " Longitude: ",
                      " < ESC > to Exit ", " < ENTER > to Accept ", " Latitude: ", " Longitude: ",
                      " (C)ontinue Search ", " (A)nother ", " Calculating.... Please Wait "});

  for (int i = 1; i <= 16; ++i) state.SunCoefficients(i) = sun::SunCoefficients[static_cast<std::size_t>(i - 1)];

  for (int h = 0; h < 24; ++h) {
    char label[8];
    std::snprintf(label, sizeof label, "%02d:00", h);
    state.HourLabels[static_cast<std::size_t>(h)] = label;
  }
}

void FixMainMenuList(ProgramState& state) {
  if (state.printerAvailable) {
    state.mainMenuCount = 7;
    return;
  }
  state.MainMenuItems(5) = " Grid Locator ";
  state.MainMenuItems(6) = " File Utilities ";
  state.mainMenuCount = 6;
}
