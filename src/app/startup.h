#pragma once
// Start-up: fills the program state and runs the main menu until the operator quits.
// Returns the exit status.
int RunProgram();
