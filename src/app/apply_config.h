#pragma once
// Start-up's reading of the five fields of "Config.dat" into the program state.
#include "files/config_file.h"
#include "ui/program_state.h"

// A latitude beyond 90 degrees or a longitude beyond 180 (too many digits even for a number)
// counts as 0.
void ApplyConfig(const Config& config, ProgramState& state);
