#include "app/command_line.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "files/program_data_directory.h"
#include "geo/rotator_range.h"
#include "propagation/forecast_model.h"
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
       ForecastModel model = ForecastModel::classic;
       if (!ReadForecastModel(value, model)) {
         message = "--model: expected classic or itu, got " + QuotedInput(value);
         return false;
       }
       options.ituForecast = model == ForecastModel::itu;
       return true;
     }},
    {"--km", nullptr, nullptr, "distances in kilometres, not statute miles",
     [](ProgramOptions& options, const std::string&, std::string&) { return options.kilometres = true; }},
    {"--rotator", nullptr, "MODEL[:DEVICE]", "turn the antenna to Bearing-Distance's heading",
     [](ProgramOptions& options, const std::string& value, std::string&) {
       options.rotator = value;
       return options.rotatorGiven = true;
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

// The arguments read one at a time; each option is taken once, as tarvolin-calc takes its own.
class ArgumentReader {
 public:
  ArgumentReader(const std::vector<std::string>& arguments, ProgramOptions& options, std::string& message)
      : arguments_(arguments), options_(options), message_(message) {}

  bool ReadAll() {
    for (; next_ < arguments_.size(); ++next_) {
      const std::string& argument = arguments_[next_];
      if (argument == "--") return CheckNothingAfterTheEnd();
      if (argument.size() < 2 || argument[0] != '-') return RefuseWord(argument);
      if (!ReadOption(argument)) return false;
    }
    return true;
  }

 private:
  bool Refuse(const std::string& message) {
    message_ = message;
    return false;
  }

  bool CheckNothingAfterTheEnd() {
    if (next_ + 1 < arguments_.size()) {
      return Refuse("unexpected argument " + QuotedInput(arguments_[next_ + 1]) + " (see tarvolin --help)");
    }
    return true;
  }

  // The program takes no argument of its own: a word after a flag was meant as its value.
  bool RefuseWord(const std::string& word) {
    const OptionRow* previous = next_ > 0 ? FindOption(arguments_[next_ - 1]) : nullptr;
    if (previous != nullptr && previous->valueName == nullptr) {
      return Refuse(arguments_[next_ - 1] + " takes no value, got " + QuotedInput(word));
    }
    return Refuse("unexpected argument " + QuotedInput(word) + " (see tarvolin --help)");
  }

  // The value of a "--name VALUE" or "--name=VALUE"; false when nothing follows the name.
  bool TakeValue(const std::string& argument, std::size_t equals, std::string& value) {
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
      return true;
    }
    if (next_ + 1 >= arguments_.size()) return false;
    value = arguments_[++next_];
    return true;
  }

  // Help and version end the program whatever else is given; every other option counts once.
  bool TakeOnce(const std::string& name) {
    if (name == "--help" || name == "--version") return true;
    if (given_.insert(name).second) return true;
    return Refuse(name + " is given twice");
  }

  bool ReadOption(const std::string& argument) {
    const std::size_t found = argument.find('=');
    const std::size_t equals = argument.starts_with("--") ? found : std::string::npos;
    const std::string name = argument.substr(0, equals);
    std::string value;
    if (IsStationOption(name)) {
      // The station of the itu forecasts: options of the core's own table, each with a value.
      if (!TakeOnce(name)) return false;
      if (!TakeValue(argument, equals, value)) return Refuse(name + ": expected a value after it");
      return ApplyStationOption(options_.station, name, value, message_);
    }
    const OptionRow* row = FindOption(name);
    if (row == nullptr) return Refuse("unknown option " + QuotedInput(name) + " (see tarvolin --help)");
    if (!TakeOnce(row->name)) return false;
    if (row->valueName == nullptr) {
      if (equals != std::string::npos) {
        return Refuse(name + " takes no value, got " + QuotedInput(argument.substr(equals + 1)));
      }
    } else if (!TakeValue(argument, equals, value)) {
      return Refuse(name + ": expected " + row->valueName + " after it");
    }
    return row->apply(options_, value, message_);
  }

  const std::vector<std::string>& arguments_;
  ProgramOptions& options_;
  std::string& message_;
  std::size_t next_ = 0;
  std::set<std::string> given_;
};

}  // namespace

CommandLineOutcome ParseCommandLine(const std::vector<std::string>& arguments, ProgramOptions& options,
                                    std::string& message) {
  if (!ArgumentReader(arguments, options, message).ReadAll()) return CommandLineOutcome::kBadUsage;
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
