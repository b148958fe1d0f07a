#pragma once
#include <stdexcept>
#include <string>

// Start-up could not go on; what() is the one line to tell the operator.
struct StartFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Start-up: fills the program state, reads the configuration, shows the title window while
// the prefix database loads, and runs the main menu until the operator quits.
// Runs on the platform set with SetPlatform; returns the exit status.
int RunProgram();

// Start-up up to the main menu, without running it.
void StartProgram();
