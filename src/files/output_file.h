#pragma once
// Writing a file that a tool makes (a converted database), without ever losing the one that
// was there: an existing file is replaced only when asked, and then kept as its backup.
#include <string>

#include "files/file_names.h"
#include "files/safe_save.h"

enum class OutputWrite {
  kWritten,
  kExists,  // a file (or a link) stands under the name and replace was false: nothing written
  kFailed,  // outcome.message says why; the old file and its backup are as they were
};

// Writes path whole or not at all. With replace, an existing file becomes its backup (the name
// up to its first point, then "BAK", beside the file a link leads to) in the same safe save;
// target gives the names used.
OutputWrite WriteOutputFile(const std::string& path, const std::string& contents, bool replace, SaveTarget& target,
                            SaveOutcome& outcome);
