#pragma once
// Saving a data file so that nothing is ever lost: the new contents go to a temporary file in
// the same directory (a name of its own, created new: files/temporary_file.h), are flushed to the disk, and only then
// does the old file become the backup (a second name for it, so the file never goes missing) and the new one replace it
// in one step. A failure at any step leaves the old file and its backup as they were; a kill at any moment leaves the
// file complete, old or new.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "files/file_identity.h"
#include "files/file_layer.h"

// What becomes of the backup when a file is saved.
enum class BackupRule {
  kNone,            // no backup is touched (a converter's output)
  kPreviousFile,    // the previous file becomes the backup; without one the backup stays
  kPreviousOrCopy,  // as kPreviousFile, and with neither file nor backup the backup is a copy
                    // of the new file with the same date
};

struct SaveOutcome {
  bool saved = false;
  std::string message;  // on failure: "Could not save Dx.dat: No space left on device"
  std::string reason;   // the part after the file's name: "No space left on device"
};

// Replaces the file `name` (in the current directory unless it holds a path) by `contents`,
// keeping the previous file under `backupName` as the rule says. The names are used as given;
// callers resolve the spelling of existing files and symbolic links first (SaveTargetOf).
// The new file keeps the previous one's permissions. A previous file that is read-only, or
// that is not a plain file, is never replaced: "Could not save Dx.dat: the file is read-only".
// What killed saves of the two names left beside them is removed first.
void SaveFileSafely(const std::string& name, const std::string& backupName, const std::string& contents,
                    BackupRule rule, SaveOutcome& outcome, FileLayer& files = SystemFileLayer());
