#include "app/program_state_init.h"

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
}
