#pragma once
// Filling the program state at start-up: colour scheme, calendar tables and the fixed texts.
#include "ui/platform/platform.h"
#include "ui/program_state.h"

// Divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);

// Colour scheme of a monochrome-only or a colour display.
void ChooseColourScheme(ProgramState& state, bool monochrome);

// Month and year of the date, the calendar tables of its year, the menu and label texts,
// the sun coefficients and the hour labels.
void FillFixedTables(ProgramState& state, const CalendarDate& today);

// Without a printer the Beam Heading Table, which only prints, leaves the main menu.
void FixMainMenuList(ProgramState& state);
