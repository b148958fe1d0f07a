#pragma once
// Start-up's load of "Dx.dat" into the shared table while the title window is showing.
#include <string>

#include "files/safe_save.h"

// Shows " Loading Data....Please Wait " on row 16 and fills the table (start-up has already
// recovered a missing "Dx.dat"). A file that cannot be read whole, or that holds more than 450 records,
// is named on row 16 for three seconds; the table then refuses to replace the file on save.
void LoadPrefixTable(FileLayer& files = SystemFileLayer());
