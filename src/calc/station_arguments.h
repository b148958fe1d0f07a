#pragma once
// The station options of the forecast commands (--power, --tx-gain, --rx-gain, --antenna,
// --noise, --mode, --required-snr, --reliability), read into a Station.
#include <CLI/CLI.hpp>
#include <map>
#include <memory>
#include <string>

#include "propagation/station_options.h"

struct StationArguments {
  std::map<std::string, std::string> values;  // by option name, the last one given
};

// Adds the options to a command.
void AddStationOptions(CLI::App& command, const std::shared_ptr<StationArguments>& arguments);

// The station of the options given; InputError (status 2) naming the option for a bad value.
Station ReadStation(const StationArguments& arguments);

// The same, with whether --required-snr was given (a spot's own mode sets it otherwise).
StationChoice ReadStationChoice(const StationArguments& arguments);
