// import-cty CTY.DAT DX.DAT: a starter prefix database from the shared country file.
#include <memory>

#include "calc/calc_commands.h"
#include "calc/calc_data_files.h"
#include "calc/calc_output.h"
#include "files/output_file.h"
#include "prefixdb/cty_import.h"
#include "prefixdb/prefix_file.h"

namespace {

struct ImportArguments {
  std::string countryFile;
  std::string prefixFile;
  bool force = false;
};

// The whole database is built and encoded in memory before the output is locked or touched, so an
// unreadable or empty country file leaves an existing DX.DAT as it was.
void RunImport(const ImportArguments& arguments, const CalcSession& session) {
  auto table = std::make_unique<PrefixTable>();
  std::vector<std::string> warnings;
  std::string message;
  if (!ImportCtyFile(arguments.countryFile, *table, warnings, message)) throw InputError("CTY.DAT: " + message);
  // Written before the empty check, so a file without usable entries still shows its warnings.
  for (const std::string& warning : warnings) WriteDiagnosticLine(session, warning);
  // A file can be read without error and yield nothing; without this check --force would replace a
  // database with an empty one.
  if (table->recordCount == 0) {
    throw InputError("CTY.DAT: expected a country file, found no entries in " + arguments.countryFile);
  }
  std::string bytes;
  EncodePrefixFile(*table, bytes);
  SaveTarget target;
  SaveOutcome outcome;
  const OutputRule rule = arguments.force ? OutputRule::kReplaceKeepingBackup : OutputRule::kNewOnly;
  // A database replaced under a running tarvolin would be lost to its next save.
  DirectoryLock lock;
  // Standard output has no directory to lock. The lock is declared outside the if so that it lasts
  // through the write below.
  if (PlaceOfOutput(arguments.prefixFile) == OutputPlace::kFile) LockForSaveOf(arguments.prefixFile, lock);
  switch (WriteOutputFile(arguments.prefixFile, bytes, rule, *session.out, target, outcome)) {
    // Returns before the report, which would otherwise be mixed into the database bytes.
    case OutputWrite::kToStandardOutput: return;  // the database is the standard output
    case OutputWrite::kExists:
      // target is filled even when nothing is written, which gives the message its backup name.
      throw InputError("DX.DAT: " + arguments.prefixFile +
                       " exists; give --force to replace it (the old file becomes " + target.backup + ")");
    case OutputWrite::kFailed: throw CommandFailure(outcome.message);
    case OutputWrite::kWritten: break;
  }

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: out << arguments.prefixFile << ": " << table->recordCount << " entries\n"; break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"file", "entries", "warnings"});
      // The CSV row holds the number of warnings; the JSON holds their texts.
      WriteCsvRow(out, {arguments.prefixFile, std::to_string(table->recordCount), std::to_string(warnings.size())});
      break;
    case OutputForm::kJson:
      WriteJson(out, {{"file", arguments.prefixFile}, {"entries", table->recordCount}, {"warnings", warnings}});
      break;
  }
}

}  // namespace

void AddImportCtyCommand(CLI::App& app, CalcSession& session) {
  // Shared with the callback, which runs after this function has returned.
  auto arguments = std::make_shared<ImportArguments>();
  CLI::App* command = app.add_subcommand("import-cty", "Make a prefix database DX.DAT from the country file CTY.DAT");
  command->add_option("CTY.DAT", arguments->countryFile, "Country file to read")->required();
  command->add_option("DX.DAT", arguments->prefixFile, "Prefix database to write (whole or not at all)")->required();
  command->add_flag("--force", arguments->force, "Replace an existing DX.DAT, keeping it as its backup (DX.BAK)");
  command->callback([arguments, &session] { RunImport(*arguments, session); });
}
