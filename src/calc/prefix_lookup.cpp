/*
 * Loads the prefix database into a table its caller owns, turning a failed read into an InputError
 * and a shortened one into a diagnostic line, and searches such a table by prefix.
 */
#include "calc/prefix_lookup.h"

#include <cctype>

#include "base/text.h"
#include "calc/calc_data_files.h"
#include "calc/calc_output.h"
#include "files/safe_save.h"
#include "numtext/plain_text.h"
#include "prefixdb/prefix_file.h"

std::unique_ptr<PrefixTable> LoadPrefixTable(const CalcSession& session) {
  auto table = std::make_unique<PrefixTable>();
  PrefixFileReport report;
  FileIdentity identity;
  std::string message;
  // Only what the table takes is read, however large the file.
  const std::string file = PrefixDatabaseFile(session);
  if (!ReadPrefixFileStart(file, *table, report, identity, message)) throw InputError("--db: " + message);
  if (report.truncated) {
    WriteDiagnosticLine(session, "--db: " + file + " holds " + std::to_string(report.recordsInFile) +
                                     " records, the first " + std::to_string(kMaxPrefixRecords) + " are used");
  }
  return table;
}

int FindPrefix(const PrefixTable& table, const std::string& prefix) {
  const std::string wanted = UpperCaseText(prefix);
  // Records count from 1, which leaves 0 free for "not found". Of several equal prefixes the first
  // wins, and blank records are passed over, so an empty prefix finds nothing.
  for (int i = 1; i <= table.recordCount; ++i) {
    const std::string stored = Trim(table.records(i).prefix);
    if (!stored.empty() && UpperCaseText(stored) == wanted) return i;
  }
  return 0;
}
