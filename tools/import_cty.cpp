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

int main(int argc, char** argv) {
  const bool force = argc == 4 && std::string(argv[1]) == "--force";
  if (argc != 3 && !force) {
    std::fprintf(stderr, "usage: %s [--force] COUNTRY-FILE DX-FILE\n", argv[0]);
    return 2;
  }
  const char* countryFile = argv[argc - 2];
  const char* prefixFile = argv[argc - 1];
  static PrefixTable table;  // large: kept out of the stack
  std::vector<std::string> warnings;
  std::string message;
  if (!ImportCtyFile(countryFile, table, warnings, message)) {
    std::fprintf(stderr, "%s\n", DiagnosticLineText(message).c_str());
    return 1;
  }
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (table.recordCount == 0) {
    std::fprintf(stderr, "%s: no entries found, nothing written\n", countryFile);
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
      std::fprintf(stderr, "%s exists; give --force to replace it (the old file becomes %s)\n", prefixFile,
                   target.backup.c_str());
      return 2;
    case OutputWrite::kFailed:
      std::fprintf(stderr, "%s\n", outcome.message.c_str());
      return 1;
    case OutputWrite::kWritten: break;
  }
  std::printf("%s: %d entries\n", prefixFile, table.recordCount);
  return 0;
}
