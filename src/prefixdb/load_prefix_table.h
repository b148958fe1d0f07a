#pragma once
// Start-up's load of "Dx.dat" into the shared table while the title window is showing.
#include <string>

#include "files/safe_save.h"

// What the load runs when "Dx.dat" is missing: the shell's missing-file recovery, which
// returns once the file has been restored and otherwise ends the program.
using MissingFileRecovery = void (*)(const std::string& name, bool titleShown);
void SetMissingFileRecovery(MissingFileRecovery recovery);

// Runs the recovery when "Dx.dat" is missing, shows " Loading Data....Please Wait " on row 16
// and fills the table. A file that cannot be read whole, or that holds more than 450 records,
// is named on row 16 for three seconds; the table then refuses to replace the file on save.
void LoadPrefixTable(FileLayer& files = SystemFileLayer());
