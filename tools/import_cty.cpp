// tarvolin-import-cty [--force] COUNTRY-FILE DX-FILE: turns the shared country file (cty.dat)
// into a starter "Dx.dat". Problems with single lines are listed and skipped; the output file
// is written whole or not at all. An existing DX-FILE is replaced only with --force, and is
// then kept as its backup (Dx.BAK beside it).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "numtext/cp437_text.h"
#include "prefixdb/cty_import.h"
#include "prefixdb/prefix_file.h"
#include "files/output_file.h"

namespace {
// One line on stderr with no control character, whatever path it names.
void Say(const std::string& line) { std::fprintf(stderr, "%s\n", DiagnosticLineText(line).c_str()); }
}  // namespace

int main(int argc, char** argv) {
  const bool force = argc == 4 && std::string(argv[1]) == "--force";
  if (argc != 3 && !force) {
    Say(std::string("usage: ") + (argc > 0 ? argv[0] : "tarvolin-import-cty") + " [--force] COUNTRY-FILE DX-FILE");
    return 2;
  }
  const char* countryFile = argv[argc - 2];
  const char* prefixFile = argv[argc - 1];
  static PrefixTable table;  // large: kept out of the stack
  std::vector<std::string> warnings;
  std::string message;
  if (!ImportCtyFile(countryFile, table, warnings, message)) {
    Say(message);
    return 1;
  }
  for (const std::string& warning : warnings) Say(warning);
  if (table.recordCount == 0) {
    Say(std::string(countryFile) + ": no entries found, nothing written");
    return 1;
  }
  std::string bytes;
  EncodePrefixFile(table, bytes);
  SaveTarget target;
  SaveOutcome outcome;
  const OutputRule rule = force ? OutputRule::kReplaceKeepingBackup : OutputRule::kNewOnly;
  switch (WriteOutputFile(prefixFile, bytes, rule, std::cout, target, outcome)) {
    case OutputWrite::kToStandardOutput: return std::cout.flush() ? 0 : 1;  // the database is the standard output
    case OutputWrite::kExists:
      Say(std::string(prefixFile) + " exists; give --force to replace it (the old file becomes " + target.backup + ")");
      return 2;
    case OutputWrite::kFailed:
      Say(outcome.message);
      return 1;
    case OutputWrite::kWritten: break;
  }
  std::printf("%s: %d entries\n", prefixFile, table.recordCount);
  return 0;
}
