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

inline constexpr std::uint64_t kWholeFile = UINT64_MAX;

// The largest file a copy takes: the program reads no more than 60 KiB of a data file, so a
// longer one is not worth the time and the disk its copy would cost.
inline constexpr std::uint64_t kLargestCopyBytes = 64u << 20;

// How much of its source a copy takes.
struct CopyLimits {
  std::uint64_t startBytes = kWholeFile;            // only this much of the start is copied
  std::uint64_t largestSource = kLargestCopyBytes;  // a longer source is refused, nothing written
};

// Copies source (at most limits.startBytes of its start) to destination through a temporary
// file, giving the copy the source's permissions, date and time. Holes in the source stay
// holes (the file system's clone where it has one, otherwise only the parts that hold data
// are copied). The destination appears complete or not at all (no partial copy is left
// behind, not even when the program is killed). Meant for a destination with no file yet (a
// missing backup, a missing data file): a failure after the copy took its name removes it
// again. A source longer than limits.largestSource is refused: "Could not copy Dx.dat to
// Dx.BAK: Dx.dat is larger than 64 MiB".
void CopyFileSafely(const std::string& source, const std::string& destination, SaveOutcome& outcome,
                    FileLayer& files = SystemFileLayer(), CopyLimits limits = {});

// The most ReadWholeFile takes: larger files are refused rather than read into memory.
inline constexpr std::size_t kReadLimitBytes = 64u << 20;

// Reads at most `limit` bytes from the start of a plain file, and notes its identity (its
// length is identity.size). False with a message ("Dx.dat is a directory", "Dx.dat is not a
// plain file", "...: Permission denied", "Dx.dat changed while it was read") when those bytes
// cannot be read. A pipe or device under the name is refused without waiting on it.
bool ReadFileStart(const std::string& name, std::size_t limit, std::string& contents, FileIdentity& identity,
                   std::string& message, FileLayer& files = SystemFileLayer());

// Reads a whole plain file of at most `limit` bytes; a larger one is refused ("cty.dat is
// larger than 64 MiB"), and so is anything ReadFileStart refuses.
bool ReadWholeFile(const std::string& name, std::string& contents, std::string& message,
                   FileLayer& files = SystemFileLayer(), std::size_t limit = kReadLimitBytes);
