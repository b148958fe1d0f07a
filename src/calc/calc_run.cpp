/*
 * Builds the command tree with CLI11, parses the arguments against it and turns errors thrown on
 * the way into a diagnostic line and an exit status. The options write straight into the session,
 * a copy owned by RunCalc that the Add...Command functions share by reference. A subcommand's work
 * runs from its callback inside app.parse, so one try block covers bad syntax, bad values and
 * failures of the command itself.
 */
#include "calc/calc_run.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include <exception>
#include <ios>

#include "base/text.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/call_lookup.h"
#include "files/program_data_directory.h"
#include "files/safe_read.h"
#include "numtext/cp437_text.h"
#include "prefixdb/country_file_choice.h"
#include "tarvolin_version.h"

namespace {

constexpr const char* kSummary =
    "Bearings, sun tables, gray-line lists, MUF/FOT forecasts and maps from the command line; DX-cluster\n"
    "spots, the entities an ADIF log still needs, the gray line of two places, the antenna rotator\n"
    "(hamlib) and NOAA's solar data.\n"
    "A LOCATION is LAT,LON in degrees (north and west positive, e.g. -33.9,-151.2) or with\n"
    "N/S/E/W after the degrees (40.5N,75W), a 4- or 6-character grid square (FN20, FN20MA),\n"
    "@PREFIX, an entry of the prefix database (--db), :CALL, the entity of a call sign in the\n"
    "country file (:VP2EAA, :K1ABC/VP9; --cty), or home, the home station of Config.dat (--config).\n"
    "--date, --month and --year default to today's date in UTC, --hour to the current UTC hour.\n";

constexpr const char* kDataFilesAndStatus =
    "Dx.dat and Config.dat are those of the data directory unless --db and --config name others;\n"
    "the data directory is looked for only when a command needs one of them.\n"
    "Exit status: 0 when done, 1 when something failed (a file that cannot be read or\n"
    "written, a data directory that cannot be used, the output that cannot be written),\n"
    "2 for bad input, 3 when calls read by \"call -\" were not found (each has its row); the\n"
    "reason is one line on standard error. See tarvolin-calc(1).";

std::string Description() { return std::string(kSummary) + DataDirectoryHelpText() + kDataFilesAndStatus; }

// The global options that take a value, which the subcommand name check passes over.
const char* const kValueOptions[] = {"--db", "--cty", "--config", "--dir"};

// The first word that is neither an option nor the value of one must name a subcommand.
void CheckSubcommandName(const CLI::App& app, const std::vector<std::string>& arguments) {
  // In `--db my.dat call K1ABC` both --db and my.dat are passed over, and call is the first word
  // compared. When no such word exists the loop just ends, and require_subcommand refuses the
  // missing name in the parse.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // A global option with a value that is added in RunCalc belongs in kValueOptions too, or its
    // value would be taken here for the subcommand. The form --db=FILE is one word and falls to
    // the test for '-' below.
    if (std::find(std::begin(kValueOptions), std::end(kValueOptions), word) != std::end(kValueOptions)) {
      ++i;
      continue;
    }
    if (word.empty() || word[0] == '-') continue;
    std::string names;
    // With an empty filter CLI11 returns every registered subcommand; the overload without an
    // argument returns those already parsed, of which there are none yet.
    const std::vector<const CLI::App*> commands = app.get_subcommands({});
    for (std::size_t c = 0; c < commands.size(); ++c) {
      if (commands[c]->get_name() == word) return;
      names += (c == 0 ? "" : c + 1 == commands.size() ? " or " : ", ") + commands[c]->get_name();
    }
    throw InputError("unknown subcommand " + QuotedInput(word) + ": expected " + names);
  }
}

// Refuses an empty value, which would otherwise mean the default.
CLI::Validator NotEmpty(const std::string& what) {
  // CLI11 takes an empty result as acceptance and any other text as the error. `what` is captured
  // by value because the validator is called after NotEmpty has returned.
  return CLI::Validator(
      [what](const std::string& value) { return value.empty() ? "expected " + what + ", got \"\"" : std::string(); },
      "");
}

// Every option counts once: an option with a value refuses a second one already, and a flag given
// twice is refused the same way (help and version end the run wherever they stand).
void RefuseRepeatedFlags(CLI::App& app) {
  for (CLI::Option* option : app.get_options()) {
    if (option->get_expected_max() != 0 || option->check_name("--help") || option->check_name("--version")) continue;
    option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  }
  for (CLI::App* command : app.get_subcommands({})) RefuseRepeatedFlags(*command);
}

// --cty and --dir wherever they stand: --version stops the parse where it stands.
void TakeFileOptions(const std::vector<std::string>& arguments, CalcSession& session) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    for (const auto& [name, value] : {std::pair<std::string, std::string*>{"--cty", &session.ctyPath},
                                      std::pair<std::string, std::string*>{"--dir", &session.dataSources.option}}) {
      // Both spellings count, `--cty FILE` and `--cty=FILE`; in the second the path starts at
      // name.size() + 1, which is 6 for --cty. A later occurrence overwrites an earlier one.
      if (arguments[i] == name && i + 1 < arguments.size()) *value = arguments[i + 1];
      if (arguments[i].rfind(name + "=", 0) == 0) *value = arguments[i].substr(name.size() + 1);
    }
  }
}

// "Country file: PATH (VER20230502)" for --version, of the file the options choose; a file that
// cannot be read says why.
std::string CountryFileLine(const CalcSession& session) {
  const std::string& path = CountryFilePath(session);
  std::string text;
  std::string message;
  // The file is read here directly and not through session.callTable, so the version can be shown
  // without a table being built. A failed read becomes the text of the line instead of an
  // exception.
  if (!ReadWholeFile(path, text, message, SystemFileLayer(), kLargestCountryFile)) {
    return "Country file: " + DiagnosticLineText(message);
  }
  return "Country file: " + DiagnosticLineText(path) + " (" + CountryFileVersionText(CountryFileVersion(text)) + ")";
}

int Report(const CalcSession& session, const std::string& message, int status) {
  WriteDiagnosticLine(session, "tarvolin-calc: " + message);
  return status;
}

}  // namespace

int RunCalc(const std::vector<std::string>& arguments, CalcSession session) {
  CLI::App app{Description(), "tarvolin-calc"};
  app.require_subcommand(1);
  // Lets global options stand after the subcommand as well, as in `call K1ABC --json`. Subcommands
  // inherit this setting when they are created, so it has to come before the Add...Command calls.
  app.fallthrough();
  app.set_version_flag("--version", std::string("tarvolin-calc ") + kProgramVersion, "Show the version and exit");
  app.add_option("--dir", session.dataSources.option, "Data directory that holds Dx.dat and Config.dat (see above)")
      ->check(NotEmpty("a directory"))
      ->type_name("DIR");
  app.add_option("--db", session.dbPath,
                 "Prefix database for @PREFIX and the gray line (default Dx.dat of the data directory)")
      ->check(NotEmpty("a file"));
  app.add_option("--cty", session.ctyPath,
                 "Country file for :CALL, call, spots and needed (default cty.dat of the data directory, else " +
                     std::string(kDefaultCtyPath) + ")")
      ->check(NotEmpty("a file"));
  app.add_option("--config", session.configPath,
                 "Config.dat whose home station is home (default Config.dat of the data directory)");
  app.add_flag("--km", session.km, "Show kilometres beside the statute miles of every distance");
  auto* csv = app.add_flag("--csv", session.csv, "Write CSV rows");
  // Either flag excludes the other, so the command line cannot set both and Form() never has to
  // weigh them.
  app.add_flag("--json", session.json, "Write a JSON document")->excludes(csv);

  AddBearingCommand(app, session);
  AddGridCommand(app, session);
  AddSunCommand(app, session);
  AddForecastCommand(app, session);
  AddRadialCommand(app, session);
  AddGrayLineCommand(app, session);
  AddImportCtyCommand(app, session);
  AddCallCommand(app, session);
  AddMapCommand(app, session);
  AddCoverageCommand(app, session);
  AddSpotsCommand(app, session);
  AddNeededCommand(app, session);
  AddBeaconsCommand(app, session);
  AddGrayLinePathCommand(app, session);
  AddSolarCommand(app, session);
  AddRotateCommand(app, session);
  // Has to follow the registrations above, since it walks the options and subcommands that exist
  // at this moment.
  RefuseRepeatedFlags(app);

  // CLI11's parse of a vector takes its arguments from the back, so it expects them in reverse
  // order.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    // Comes before the parse so that an unknown name gets the message with the list of names; it
    // therefore wins over --help in the same command line.
    CheckSubcommandName(app, arguments);
    app.parse(reversed);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help, *session.out, *session.err);
  } catch (const CLI::CallForVersion& version) {
    const int status = app.exit(version, *session.out, *session.err);
    TakeFileOptions(arguments, session);
    *session.out << CountryFileLine(session) << '\n';
    return status;
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error, *session.out, *session.err);
    // CLI11 quotes the argument it refuses whole.
    return Report(session, InputExcerpt(error.what(), kQuotedInputLimit * 4) + " (see --help)", kExitInputError);
  } catch (const InputError& error) {
    // The handlers go from the particular to the general: these types derive from std::exception,
    // and behind that handler an InputError would end with 1 instead of 2.
    return Report(session, error.what(), kExitInputError);
  } catch (const PartlyNotFound& error) {
    // RunCall throws this after its rows are written and flushed, so its output is already
    // complete when the status is 3.
    return Report(session, error.what(), kExitSomeNotFound);
  } catch (const CommandFailure& error) {
    return Report(session, error.what(), kExitFailure);
  } catch (const std::ios_base::failure&) {
    return Report(session, "the output could not be written", kExitFailure);
  } catch (const std::exception& error) {
    // Anything else (the output that cannot be written, memory that ran out) is a failure
    // too, never an abort.
    return Report(session, error.what(), kExitFailure);
  } catch (...) {
    return Report(session, "unexpected failure", kExitFailure);
  }
  return 0;
}
