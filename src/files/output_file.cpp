#include "files/output_file.h"

#include <sys/stat.h>

OutputWrite WriteOutputFile(const std::string& path, const std::string& contents, bool replace, SaveTarget& target,
                            SaveOutcome& outcome) {
  outcome = SaveOutcome{};
  target = SaveTargetOf(path);
  struct stat info {};
  const bool exists = lstat(path.c_str(), &info) == 0;
  if (exists && !replace) return OutputWrite::kExists;
  SaveFileSafely(target.file, target.backup, contents, exists ? BackupRule::kPreviousFile : BackupRule::kNone, outcome);
  return outcome.saved ? OutputWrite::kWritten : OutputWrite::kFailed;
}
