/*
 * Helpers for the forecast screens: a wait window, report lines clipped on the left, and the model
 * choice, read from the program state at each call.
 */
#include "screens/propagation/forecast_screen.h"

#include "numtext/number_text.h"
#include "ui/labels.h"
#include "ui/program_state.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

void ShowCalculatingWindow() {
  ClearWorkArea();
  OpenMessageWindow(kCalculatingLabel, true);
  SetNormalColours();
  ShowScreenNow();
}

void ShowReportLine(int row, const std::string& line, int firstColumn) {
  // With firstColumn 5, four characters are dropped, so the fifth still lands in column 5; a line
  // of four characters or fewer draws nothing.
  const std::size_t skipped = static_cast<std::size_t>(firstColumn - 1);
  if (line.size() > skipped) WriteTextAt(row, firstColumn, line.substr(skipped));
}

ForecastChoice ForecastChoiceInUse() {
  const ProgramState& state = State();
  return {state.ituForecast ? ForecastModel::itu : ForecastModel::classic, state.currentYear};
}
