// tarvolin-import-cty COUNTRY-FILE DX-FILE: turns the shared country file (cty.dat) into a
// starter "Dx.dat". Problems with single lines are listed and skipped; the output file is
// written whole or not at all.
#include <cstdio>
#include <string>
#include <vector>

#include "prefixdb/cty_import.h"
#include "prefixdb/prefix_file.h"
#include "files/safe_save.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s COUNTRY-FILE DX-FILE\n", argv[0]);
    return 2;
  }
  std::string text;
  std::string message;
  if (!ReadWholeFile(argv[1], text, message)) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
  }
  static PrefixTable table;  // large: kept out of the stack
  std::vector<std::string> warnings;
  ImportCtyText(text, table, warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s: %s\n", argv[1], warning.c_str());
  if (table.recordCount == 0) {
    std::fprintf(stderr, "%s: no entries found, nothing written\n", argv[1]);
    return 1;
  }
  std::string bytes;
  EncodePrefixFile(table, bytes);
  SaveOutcome outcome;
  SaveFileSafely(argv[2], "", bytes, BackupRule::kNone, outcome);
  if (!outcome.saved) {
    std::fprintf(stderr, "%s\n", outcome.message.c_str());
    return 1;
  }
  std::printf("%s: %d entries\n", argv[2], table.recordCount);
  return 0;
}
