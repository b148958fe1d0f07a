#pragma once
// What every subcommand of tarvolin-calc shares: the streams, today's date, the output form,
// the data files, and the two ways a command fails.
#include <ctime>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "base/calendar_date.h"
#include "files/data_directory.h"
#include "prefixdb/call_resolver.h"
#include "prefixdb/prefix_file.h"
#include "rotator/rotator.h"
#include "sun/dx_local_time.h"

enum class OutputForm { kText, kCsv, kJson };

struct CalcSession {
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  std::istream* in = nullptr;         // the calls of "call -"
  CalendarDate today;                 // in UTC: the default date, month and year
  std::time_t now = 0;                // the current time, for what defaults to now in UTC
  std::string dbPath;                 // --db; empty: Dx.dat of the data directory
  std::string ctyPath;                // --cty; empty: the data directory's cty.dat or the installed one
  std::string configPath;             // --config; empty: Config.dat of the data directory
  DataDirectorySources dataSources;   // --dir and the environment, for the data directory
  std::string starterDatabase;        // copied into a new user's data directory; empty: none
  mutable std::string dataDirectory;  // chosen on first use (DataDirectoryOf); empty until then
  bool csv = false;                   // --csv
  bool json = false;                  // --json
  bool km = false;                    // --km
  bool outputIsTerminal = false;      // stdout is a terminal: rotate shows the turn
  mutable std::shared_ptr<const CallTable> callTable;      // the country file, read on first use
  mutable std::string countryFilePath;                     // the file it was read from
  mutable std::optional<CalendarDate> countryFileVersion;  // its VERyyyymmdd entry
  std::string zoneDirectory;                               // the time-zone database; empty: the system's
  mutable std::shared_ptr<ZoneDatabase> zones;             // read on first use
  RotatorTiming rotatorTiming;                             // how long "rotate" waits for the rotator

  OutputForm Form() const { return json ? OutputForm::kJson : csv ? OutputForm::kCsv : OutputForm::kText; }
};

// Bad input: the message names the argument and what was expected; the program exits with 2.
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Anything else that stops a command (a file that cannot be written); exit status 1.
struct CommandFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Everything was written, but some of what was asked for was not there (calls from stdin without
// an entity): the message goes to stderr and the program exits with 3.
struct PartlyNotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kExitSomeNotFound = 3;
inline constexpr int kExitInputError = 2;
inline constexpr int kExitFailure = 1;
