#pragma once
// The station options both programs take: --power W, --tx-gain DBI, --rx-gain DBI,
// --antenna dipole:HEIGHT_M, --noise city|residential|rural|quiet, --mode ssb|cw|ft8|rtty|am,
// --required-snr DBHZ and --reliability PERCENT.
#include <string>

#include "propagation/station.h"

struct StationChoice {
  Station station = DefaultStation();
  bool requiredSnrGiven = false;  // --required-snr overrides the mode's need, in any order
};

// True when `name` is one of the options above ("--power", ...).
bool IsStationOption(const std::string& name);

// Applies one option and its value. False, with a one-line message naming the option, the
// range and the value ("--power: expected watts above 0 and at most 10000000, got \"0\""), for
// power at or below 0 or above 10 MW, a gain outside -20 ... +30 dBi, an antenna other than
// dipole:HEIGHT with a height above 0 (at most 1000 m), an unknown noise class or mode, a
// required SNR outside -50 ... +100 dB-Hz or a reliability outside 1 ... 99 %.
bool ApplyStationOption(StationChoice& choice, const std::string& name, const std::string& value, std::string& message);

// The station the options describe: the mode's required SNR unless one was given.
Station ChosenStation(const StationChoice& choice);

// One line naming the station, for reports and the screens: "100 W, 0 dBi / 0 dBi,
// residential noise, CW at 24 dB-Hz, open at 50 %" (a dipole: "dipole at 10 m").
std::string StationLine(const Station& station);

// The options' help lines: option, value name and what it does.
struct StationOptionHelp {
  const char* name;
  const char* valueName;
  const char* help;
};
inline constexpr StationOptionHelp kStationOptionHelp[] = {
    {"--power", "W", "transmitter power, watts (100)"},
    {"--tx-gain", "DBI", "transmitting antenna gain, dBi (0)"},
    {"--rx-gain", "DBI", "receiving antenna gain, dBi (0)"},
    {"--antenna", "dipole:HEIGHT_M", "half-wave dipoles this high at both ends"},
    {"--noise", "CLASS", "city, residential (default), rural or quiet"},
    {"--mode", "MODE", "ssb, cw (default), ft8, rtty or am"},
    {"--required-snr", "DBHZ", "the SNR the mode needs, dB-Hz"},
    {"--reliability", "PERCENT", "REL of an open band and the LUF (50)"},
};
