#pragma once
// Start-up: fills the program state, reads the configuration, shows the title window while
// the prefix database loads, and runs the main menu until the operator quits.
// Runs on the platform set with SetPlatform; returns the exit status. A run that a signal
// ended makes the missing backups as the quit does before it returns.
int RunProgram();

// Start-up up to the main menu, without running it.
void StartProgram();
