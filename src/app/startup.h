#pragma once
// Start-up: fills the program state, reads the configuration, shows the title window while
// the prefix database loads, and runs the main menu until the operator quits.
#include "app/main_menu.h"

// Runs on the platform set with SetPlatform; returns the exit status. A run that a signal
// ended makes the missing backups as the quit does before it returns. The menus run the
// functions given.
int RunProgram(const MenuFunctions& functions = BuiltMenuFunctions());

// Start-up up to the main menu, without running it.
void StartProgram();
