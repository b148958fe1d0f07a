#pragma once
// What the path and the radial forecast screens share: the calculating window, report lines
// on the screen, and the model in use.
#include <string>

#include "propagation/path_forecast.h"
#include "sun/calculation_date.h"

// Clears the work area, opens the blinking " Calculating.... Please Wait " window, makes the
// normal colours current and brings the terminal up to date, so that the message is seen while
// the forecast is computed.
void ShowCalculatingWindow();

// Shows a report line that starts at column 1 (as printed) on a screen row, from firstColumn
// on: the columns before it, the outer frame's among them, are left alone.
void ShowReportLine(int row, const std::string& line, int firstColumn);

// The model the program was started with (the classic one unless "--model itu") and the
// current year.
ForecastChoice ForecastChoiceInUse();
