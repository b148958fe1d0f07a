#pragma once
// Writing a file that a tool makes (a converted database, a map, a chart), without ever losing
// the one that was there and without replacing what is no plain file: a link is written through
// to its file, a device or a pipe (/dev/null, /dev/stdout) is written as it stands, and "-" is
// the standard output.
#include <ostream>
#include <string>

#include "files/file_names.h"
#include "files/safe_save.h"

// Where an output named on a command line goes.
enum class OutputPlace {
  kStandardOutput,  // "-", or a name of the standard output itself (/dev/stdout, /dev/fd/1)
  kAsItStands,      // a device, a pipe, a socket, or a file reached only through /proc: written
                    // in place, never replaced
  kFile,            // a plain file or none yet: written whole under a temporary name and renamed
                    // into place, beside the file a link leads to
};
OutputPlace PlaceOfOutput(const std::string& path);

// What an existing plain file under the name becomes.
enum class OutputRule {
  kNewOnly,               // it is left alone and nothing is written (kExists)
  kReplaceKeepingBackup,  // it is replaced and becomes its backup (the name up to its first
                          // point, then "BAK", beside the file a link leads to)
  kReplace,               // it is replaced, no backup kept
};

enum class OutputWrite {
  kWritten,
  kToStandardOutput,  // written to standardOutput
  kExists,            // a file (or a link) stands under the name and the rule is kNewOnly
  kFailed,            // outcome.message says why; the old file and its backup are as they were
};

// Writes contents to path as PlaceOfOutput says, a file whole or not at all; target gives the
// names used for a file.
OutputWrite WriteOutputFile(const std::string& path, const std::string& contents, OutputRule rule,
                            std::ostream& standardOutput, SaveTarget& target, SaveOutcome& outcome);
