// import-cty CTY.DAT DX.DAT: a starter prefix database from the shared country file.
#include <memory>

#include "prefixdb/cty_import.h"
#include "prefixdb/prefix_file.h"
#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_output.h"
#include "files/safe_save.h"

namespace {

struct ImportArguments {
  std::string countryFile;
  std::string prefixFile;
};

void RunImport(const ImportArguments& arguments, const CalcSession& session) {
  std::string text;
  std::string message;
  if (!ReadWholeFile(arguments.countryFile, text, message)) throw InputError("CTY.DAT: " + message);
  auto table = std::make_unique<PrefixTable>();
  std::vector<std::string> warnings;
  ImportCtyText(text, *table, warnings);
  for (const std::string& warning : warnings) *session.err << arguments.countryFile << ": " << warning << '\n';
  if (table->recordCount == 0) {
    throw InputError("CTY.DAT: expected a country file, found no entries in " + arguments.countryFile);
  }
  std::string bytes;
  EncodePrefixFile(*table, bytes);
  WriteFileWhole(arguments.prefixFile, bytes);

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      out << arguments.prefixFile << ": " << table->recordCount << " entries\n";
      break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"file", "entries", "warnings"});
      WriteCsvRow(out, {arguments.prefixFile, std::to_string(table->recordCount), std::to_string(warnings.size())});
      break;
    case OutputForm::kJson:
      WriteJson(out, {{"file", arguments.prefixFile}, {"entries", table->recordCount}, {"warnings", warnings}});
      break;
  }
}

}  // namespace

void AddImportCtyCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<ImportArguments>();
  CLI::App* command = app.add_subcommand("import-cty", "Make a prefix database DX.DAT from the country file CTY.DAT");
  command->add_option("CTY.DAT", arguments->countryFile, "Country file to read")->required();
  command->add_option("DX.DAT", arguments->prefixFile, "Prefix database to write (whole or not at all)")->required();
  command->callback([arguments, &session] { RunImport(*arguments, session); });
}
