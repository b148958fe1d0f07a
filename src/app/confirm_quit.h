#pragma once
// The only way out of the program: asks, makes the missing backups, clears the screen, ends.

// Returns when the operator answers N; after Y it throws ProgramEnd{0}.
void ConfirmQuit();

// For each data file that exists and has no backup yet, a copy under the backup name
// with the file's date. Existing backups are never overwritten here.
void MakeMissingBackups();
