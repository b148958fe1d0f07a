#pragma once
// Tells the operator that a data file could not be written or read, and waits for a key.
#include <string>

// A window across rows 9 to 11 with the message ("Could not save Dx.dat: No space left on
// device") centred on row 10 and a beep; the work area is cleared once a key is pressed.
// A message too long for one row takes rows 10 and 11, the window reaching to row 12.
void ShowFileFailure(const std::string& message);
