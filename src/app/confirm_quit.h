#pragma once
// The only way out of the program: asks, makes the missing backups, clears the screen, ends.
#include <string>
#include <vector>

#include "files/safe_save.h"

// Returns when the operator answers N; after Y it throws ProgramEnd{0}. When the last save of
// the prefix database failed, the question says so instead: Y tries the save again and quits
// once it worked, N quits without it, Esc returns. A backup that could not be made is shown
// in a window before the end.
void ConfirmQuit();

// For each data file that exists and has no backup yet, a copy under the backup name with the
// file's permissions and date, made through a temporary file so that a full disk or a kill
// never leaves a partial backup; its holes stay holes, and a file larger than 64 MiB, far more
// than the program reads, gets none. Existing backups are never overwritten here. showSaving,
// when given, is called with the backup's name before each copy. Gives the messages of the
// copies that failed ("Could not copy Dx.dat to Dx.BAK: No space left on device", "...: Dx.dat
// is larger than 64 MiB").
std::vector<std::string> MakeMissingBackups(FileLayer& files = SystemFileLayer(),
                                            void (*showSaving)(const std::string& backup) = nullptr);

// The missing backups of a run that a signal ended (SIGINT, SIGTERM, SIGHUP), made as at the
// quit once the terminal is back; a copy that failed is named on standard error.
void MakeMissingBackupsAfterSignal();
