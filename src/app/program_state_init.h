#pragma once
// Filling the program state at start-up: colour scheme, status row, month and year.
#include "ui/platform/platform.h"
#include "ui/program_state.h"

// Colour scheme of a monochrome-only or a colour display.
void ChooseColourScheme(ProgramState& state, bool monochrome);

// The status row, and the month and year of the date: the screens' calendar is that year's.
void FillFixedTables(ProgramState& state, const CalendarDate& today);
