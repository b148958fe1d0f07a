#pragma once
// Start-up's recovery of a missing data file ("Config.dat" or "Dx.dat") from its backup.
#include <string>

// Says the file is missing, tries the backup ("Config.BAK", "Dx.BAK", any case) and, after
// three seconds, copies it into place with the backup's date and returns; for the database the
// copy takes the backup's whole records only, and says for three seconds how many records
// were restored and how many bytes after the last whole one were dropped. Without a backup:
// for "Config..." explains what the set-up needs and runs the set-up dialog on C (Esc asks to
// quit); for the database names the missing backup and asks to quit, trying again on N.
// A copy that fails is reported and treated like a missing backup: it never returns as if
// the file were there. titleShown: the messages go to row 16 of the title window; otherwise
// into a window of their own around row 10. False when the operator left the set-up dialog
// with Esc in a typed field or at its summary; true otherwise.
bool RecoverMissingFile(const std::string& name, bool titleShown);

// Start-up's step before the prefix table is loaded: RecoverMissingFile for "Dx.dat" in the
// title window when no file is behind its name. One that is there but cannot be read is
// reported by the load instead, so the recovery never copies a backup over it.
void RecoverMissingPrefixFile();
