#pragma once
// Writes the whole shared table to "Dx.dat", the previous file becoming "Dx.BAK", sorting it
// first when sortRequested is true; sortRequested is false on return. When the file cannot be
// written the old files stay as they were, the table in memory is kept (unsavedChanges) and a
// window says why. A "Dx.dat" that is no longer the file the table was read from is never
// replaced; a symbolic link "Dx.dat" is saved through to the file it leads to. files: the
// system calls of the save (tests make them fail or wait).
#include "files/file_layer.h"

void SavePrefixTable(bool& sortRequested, FileLayer& files = SystemFileLayer());
