#include "app/command_line.h"

#include <algorithm>

#include "app/forecast_model_option.h"
#include "app/kilometres_option.h"
#include "app/rotator_option.h"
#include "base/text.h"
#include "files/program_data_directory.h"
#include "geo/rotator_range.h"
#include "tarvolin_version.h"

namespace {

// One option: its names, the name of its value (nullptr for a flag), its line in --help, and
// what it does to the options; false with the whole one-line message when it refuses the value.
struct OptionRow {
  const char* name;
  const char* shortName;
  const char* valueName;
  const char* help;
  bool (*apply)(ProgramOptions& options, const std::string& value, std::string& message);
};

// The value of an option that names a file or directory, which may not be empty.
bool TakeNamed(const char* option, const char* what, const std::string& value, std::string& taken,
               std::string& message) {
  if (value.empty()) {
    message = std::string(option) + ": expected " + what + ", got \"\"";
    return false;
  }
  taken = value;
  return true;
}

constexpr OptionRow kOptionRows[] = {
    {"--dir", nullptr, "DIR", "keep the data files in DIR (made when missing)",
     [](ProgramOptions& options, const std::string& value, std::string& message) {
       return TakeNamed("--dir", "a directory", value, options.dataDirectory, message);
     }},
    {"--model", nullptr, "MODEL", "forecast model: classic (the default) or itu",
     [](ProgramOptions& options, const std::string& value, std::string& message) {
       std::vector<std::string> words = {"--model", value};
       return TakeForecastModelOption(words, options.ituForecast, message);
     }},
    {"--km", nullptr, nullptr, "distances in kilometres, not statute miles",
     [](ProgramOptions& options, const std::string&, std::string& message) {
       // Given again, the option's own rule refuses it.
       std::vector<std::string> words = {"--km"};
       if (options.kilometres) words.push_back("--km");
       return TakeKilometresOption(words, options.kilometres, message);
     }},
    {"--rotator", nullptr, "MODEL[:DEVICE]", "turn the antenna to Bearing-Distance's heading",
     [](ProgramOptions& options, const std::string& value, std::string& message) {
       std::vector<std::string> words = {"--rotator", value};
       return TakeRotatorOption(words, options.rotatorGiven, options.rotator, message);
     }},
    {"--rotator-range", nullptr, "MIN:MAX", "the rotator's travel, if hamlib's is not right",
     [](ProgramOptions& options, const std::string& value, std::string& message) {
       RotatorRange range;
       if (!ReadRotatorRange(value, range, message)) {
         message = "--rotator-range: " + message;
         return false;
       }
       options.rotatorRange = value;
       return true;
     }},
    {"--cty", nullptr, "FILE", "the country file for the call signs typed",
     [](ProgramOptions& options, const std::string& value, std::string& message) {
       return TakeNamed("--cty", "a file", value, options.countryFile, message);
     }},
    {"--help", "-h", nullptr, "show this help and exit",
     [](ProgramOptions& options, const std::string&, std::string&) { return options.help = true; }},
    {"--version", nullptr, nullptr, "show the version and exit",
     [](ProgramOptions& options, const std::string&, std::string&) { return options.version = true; }},
};

const OptionRow* FindOption(const std::string& name) {
  for (const OptionRow& row : kOptionRows) {
    if (name == row.name || (row.shortName != nullptr && name == row.shortName)) return &row;
  }
  return nullptr;
}

// "--dir DIR" or "-h, --help": the left column of the option's help line.
std::string OptionSynopsis(const OptionRow& row) {
  std::string text = row.shortName != nullptr ? std::string(row.shortName) + ", " : "    ";
  text += row.name;
  if (row.valueName != nullptr) text += std::string(" ") + row.valueName;
  return text;
}

}  // namespace

CommandLineOutcome ParseCommandLine(const std::vector<std::string>& arguments, ProgramOptions& options,
                                    std::string& message) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      if (i + 1 < arguments.size()) {
        message = "unexpected argument " + QuotedInput(arguments[i + 1]) + " (see tarvolin --help)";
        return CommandLineOutcome::kBadUsage;
      }
      break;
    }
    if (argument.size() < 2 || argument[0] != '-') {
      // The program takes no argument of its own: a word after a flag was meant as its value.
      const OptionRow* previous = i > 0 ? FindOption(arguments[i - 1]) : nullptr;
      if (previous != nullptr && previous->valueName == nullptr) {
        message = arguments[i - 1] + " takes no value, got " + QuotedInput(argument);
      } else {
        message = "unexpected argument " + QuotedInput(argument) + " (see tarvolin --help)";
      }
      return CommandLineOutcome::kBadUsage;
    }
    const std::size_t equals = argument.find('=');
    const bool inlineValue = argument.starts_with("--") && equals != std::string::npos;
    const std::string name = inlineValue ? argument.substr(0, equals) : argument;
    if (IsStationOption(name)) {
      // The station of the itu forecasts: options of the core's own table, each with a value.
      std::string value;
      if (inlineValue) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        message = name + ": expected a value after it";
        return CommandLineOutcome::kBadUsage;
      }
      if (!ApplyStationOption(options.station, name, value, message)) return CommandLineOutcome::kBadUsage;
      continue;
    }
    const OptionRow* row = FindOption(name);
    if (row == nullptr) {
      message = "unknown option " + QuotedInput(name) + " (see tarvolin --help)";
      return CommandLineOutcome::kBadUsage;
    }
    std::string value;
    if (row->valueName == nullptr) {
      if (inlineValue) {
        message = name + " takes no value, got " + QuotedInput(argument.substr(equals + 1));
        return CommandLineOutcome::kBadUsage;
      }
    } else if (inlineValue) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      value = arguments[++i];
    } else {
      message = name + ": expected " + row->valueName + " after it";
      return CommandLineOutcome::kBadUsage;
    }
    if (!row->apply(options, value, message)) return CommandLineOutcome::kBadUsage;
  }
  if (options.help) return CommandLineOutcome::kHelp;
  if (options.version) return CommandLineOutcome::kVersion;
  return CommandLineOutcome::kRun;
}

std::string VersionText() { return std::string("tarvolin ") + kProgramVersion + "\n"; }

std::string HelpText() {
  std::string text =
      "Usage: tarvolin [OPTION]...\n"
      "The DX operator's full-screen utility: bearings and distances, MUF/FOT\n"
      "forecasts, gray-line and sunrise tables, grid squares and the prefix database,\n"
      "on an 80 x 25 screen. tarvolin-calc gives the same figures to scripts.\n\nOptions:\n";
  std::size_t width = 0;
  for (const OptionRow& row : kOptionRows) width = std::max(width, OptionSynopsis(row).size());
  for (const StationOptionHelp& row : kStationOptionHelp) {
    width = std::max(width, 4 + std::string(row.name).size() + 1 + std::string(row.valueName).size());
  }
  for (const OptionRow& row : kOptionRows) {
    const std::string synopsis = OptionSynopsis(row);
    text += "  " + synopsis + std::string(width - synopsis.size() + 2, ' ') + row.help + "\n";
  }
  text += "\nThe station of the itu model's signal forecast (the (B)ands page):\n";
  for (const StationOptionHelp& row : kStationOptionHelp) {
    const std::string synopsis = std::string("    ") + row.name + " " + row.valueName;
    text += "  " + synopsis + std::string(width - synopsis.size() + 2, ' ') + row.help + "\n";
  }
  text += "\n" + DataDirectoryHelpText() +
          "It holds Config.dat and Dx.dat with their backups Config.BAK and Dx.BAK,\n"
          "and Printer.txt (the printed reports); a cty.dat put there is the country\n"
          "file instead of the installed one, unless --cty names another. A running\n"
          "Tarvolin holds the lock of Tarvolin.lock there, which keeps a second one\n"
          "out. The directory must be yours, and writable by nobody else.\n"
          "\nExit status: 0 after the quit; 1 when the data directory cannot be used,\n"
          "another Tarvolin uses it or the terminal cannot be used; 2 for a bad command\n"
          "line; 128 + N when signal N (SIGINT, SIGTERM, SIGHUP) ended the program.\n"
          "See tarvolin(1).\n";
  return text;
}
