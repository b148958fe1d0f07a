#pragma once
// The full-screen program's command line: one table of options (command_line.cpp), read before
// anything touches the terminal or the data directory. A new option is a field here and a row
// in the table; the --help text is made from the table.
#include <string>
#include <vector>

#include "propagation/station_options.h"

struct ProgramOptions {
  bool help = false;          // --help, -h
  bool version = false;       // --version
  std::string dataDirectory;  // --dir DIR; empty when not given
  bool ituForecast = false;   // --model itu (classic: false)
  bool kilometres = false;    // --km
  bool rotatorGiven = false;  // --rotator MODEL[:DEVICE]
  std::string rotator;        // its value
  std::string rotatorRange;   // --rotator-range MIN:MAX, as given (read by ReadRotatorRange)
  std::string countryFile;    // --cty FILE; empty when not given
  StationChoice station;      // --power, --tx-gain, --rx-gain, --antenna, --noise, --mode,
                              // --required-snr, --reliability: the station of the itu forecasts
};

enum class CommandLineOutcome {
  kRun,       // start the program with the options
  kHelp,      // print HelpText() and end with status 0
  kVersion,   // print VersionText() and end with status 0
  kBadUsage,  // print the message as one line on stderr and end with status 2
};

// Reads the arguments after the program's name. Options are "--name VALUE", "--name=VALUE" or a
// flag; "--" ends them. On kBadUsage, message is one line naming the argument
// ("unknown option \"--x\" (see tarvolin --help)").
CommandLineOutcome ParseCommandLine(const std::vector<std::string>& arguments, ProgramOptions& options,
                                    std::string& message);

// "tarvolin 1.33"
std::string VersionText();

// Usage, the options of the table, the data directory, the files and the exit statuses.
std::string HelpText();
