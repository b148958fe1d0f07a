#pragma once
// Writes the whole shared table to "Dx.dat", the previous file becoming "Dx.BAK", sorting it
// first when sortRequested is true; sortRequested is false on return. When the file cannot be
// written the old files stay as they were, the table in memory is kept and a window says why.
void SavePrefixTable(bool& sortRequested);
