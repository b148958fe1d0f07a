/*
 * Option texts are collected while the command line is parsed and interpreted only afterwards.
 * AddStationOptions registers one callback for each row of kStationOptionHelp, and the callbacks
 * fill one shared map; ReadStationChoice later walks the same table, applies what it finds and
 * throws InputError at the first text refused. ReadStation is the short way to the station alone.
 */
#include "calc/station_arguments.h"

#include <cctype>

#include "calc/calc_session.h"
#include "propagation/station_options.h"

void AddStationOptions(CLI::App& command, const std::shared_ptr<StationArguments>& arguments) {
  for (const StationOptionHelp& row : kStationOptionHelp) {
    const std::string name = row.name;
    // The calculator's help lines begin with a capital, the full-screen program's do not.
    std::string help = row.help;
    if (!help.empty()) help[0] = char(std::toupper(static_cast<unsigned char>(help[0])));
    // The callback owns a copy of the shared pointer and of the name, since it runs after this
    // function has returned.
    command
        .add_option_function<std::string>(
            name, [arguments, name](const std::string& value) { arguments->values[name] = value; }, help)
        ->type_name(row.valueName);
  }
}

Station ReadStation(const StationArguments& arguments) { return ChosenStation(ReadStationChoice(arguments)); }

StationChoice ReadStationChoice(const StationArguments& arguments) {
  StationChoice choice;
  for (const StationOptionHelp& row : kStationOptionHelp) {
    const auto found = arguments.values.find(row.name);
    // An option not given leaves the choice untouched, so its initial value stands.
    if (found == arguments.values.end()) continue;
    std::string message;
    if (!ApplyStationOption(choice, row.name, found->second, message)) throw InputError(message);
  }
  // Resolved last, once every given option has been applied.
  choice.station = ChosenStation(choice);
  return choice;
}
