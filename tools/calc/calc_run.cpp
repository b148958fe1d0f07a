#include "tools/calc/calc_run.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "tools/calc/calc_commands.h"

namespace {

constexpr const char* kDescription =
    "Bearings, sun tables, gray-line lists and MUF/FOT forecasts from the command line.\n"
    "A LOCATION is LAT,LON in degrees (north and west positive, e.g. -33.9,-151.2) or with\n"
    "N/S/E/W after the degrees (40.5N,75W), a 4- or 6-character grid square (FN20, FN20MA),\n"
    "@PREFIX, an entry of the prefix database (--db), :CALL, the entity of a call sign in the\n"
    "country file (:VP2EAA, :K1ABC/VP9; --cty), or home, the home station of Config.dat (--config).\n"
    "--date, --month and --year default to today's date in UTC, --hour to the current UTC hour.";

// The global options that take a value, which the subcommand name check passes over.
const char* const kValueOptions[] = {"--db", "--cty", "--config"};

// The first word that is neither an option nor the value of one must name a subcommand.
void CheckSubcommandName(const CLI::App& app, const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (std::find(std::begin(kValueOptions), std::end(kValueOptions), word) != std::end(kValueOptions)) {
      ++i;
      continue;
    }
    if (word.empty() || word[0] == '-') continue;
    std::string names;
    const std::vector<const CLI::App*> commands = app.get_subcommands({});
    for (std::size_t c = 0; c < commands.size(); ++c) {
      if (commands[c]->get_name() == word) return;
      names += (c == 0 ? "" : c + 1 == commands.size() ? " or " : ", ") + commands[c]->get_name();
    }
    throw InputError("unknown subcommand \"" + word + "\": expected " + names);
  }
}

}  // namespace

int RunCalc(const std::vector<std::string>& arguments, CalcSession session) {
  CLI::App app{kDescription, "tarvolin-calc"};
  app.require_subcommand(1);
  app.fallthrough();
  app.add_option("--db", session.dbPath, "Prefix database for @PREFIX and the gray line (default ./Dx.dat)");
  app.add_option("--cty", session.ctyPath, "Country file for :CALL and call (default " + session.ctyPath + ")");
  app.add_option("--config", session.configPath, "Config.dat whose home station is home (default ./Config.dat)");
  app.add_flag("--km", session.km, "Show kilometres beside the statute miles of every distance");
  auto* csv = app.add_flag("--csv", session.csv, "Write CSV rows");
  app.add_flag("--json", session.json, "Write a JSON document")->excludes(csv);

  AddBearingCommand(app, session);
  AddGridCommand(app, session);
  AddSunCommand(app, session);
  AddForecastCommand(app, session);
  AddRadialCommand(app, session);
  AddGrayLineCommand(app, session);
  AddImportCtyCommand(app, session);
  AddCallCommand(app, session);

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    CheckSubcommandName(app, arguments);
    app.parse(reversed);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, *session.out, *session.err);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error, *session.out, *session.err);
    *session.err << "tarvolin-calc: " << error.what() << " (see --help)\n";
    return kExitInputError;
  } catch (const InputError& error) {
    *session.err << "tarvolin-calc: " << error.what() << '\n';
    return kExitInputError;
  } catch (const CommandFailure& error) {
    *session.err << "tarvolin-calc: " << error.what() << '\n';
    return kExitFailure;
  }
  return 0;
}
