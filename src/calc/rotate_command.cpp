// rotate LOCATION [--long] [--rotator MODEL[:DEVICE]]: turns the antenna through hamlib to the
// bearing from home and says where the rotator is when it stops.
#include <cmath>
#include <memory>

#include "rotator/rotator.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/home_station.h"

namespace {

struct RotateArguments {
  std::string location;
  std::string rotator;
  bool longPath = false;
};

void RunRotate(const RotateArguments& arguments, const CalcSession& session) {
  RotatorChoice choice;
  std::string message;
  if (!arguments.rotator.empty() && !ReadRotatorChoice(arguments.rotator, choice, message)) {
    throw InputError("--rotator: " + message);
  }
  const ReportPlace home = ReadHomeStation(kHomeLocation, session);
  const CalcLocation target = ReadLocation("LOCATION", arguments.location, session);
  const GreatCirclePath path =
      GreatCircle(home.latitude, target.place.latitude, home.longitude, target.place.longitude);
  const PathFigureValues figures = PathFigures(path.distance, path.bearing);
  const float bearing = arguments.longPath ? figures.longBearing : figures.shortBearing;
  const RotatorOutcome outcome = TurnRotator(choice, bearing, session.rotatorTiming);
  if (!outcome.done) throw CommandFailure("rotator: " + outcome.message);

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      out << (arguments.longPath ? "L/P" : "S/P") << " Bearing = " << std::lround(bearing) << " Degrees\n"
          << "Rotator at " << FloatField(std::round(outcome.azimuth * 10) / 10) << " degrees\n";
      break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"path", "bearing", "azimuth", "elevation"});
      WriteCsvRow(out, {arguments.longPath ? "long" : "short", FloatField(bearing), FloatField(outcome.azimuth),
                        FloatField(outcome.elevation)});
      break;
    case OutputForm::kJson:
      WriteJson(out, {{"target", PlaceJson(target.place, target.gridSquare)},
                      {"path", arguments.longPath ? "long" : "short"},
                      {"bearing", bearing},
                      {"azimuth", outcome.azimuth},
                      {"elevation", outcome.elevation}});
      break;
  }
}

}  // namespace

void AddRotateCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<RotateArguments>();
  CLI::App* command =
      app.add_subcommand("rotate", "Turn the antenna rotator (hamlib) to the bearing from home to LOCATION");
  command->add_option("LOCATION", arguments->location, "LOCATION to point at")->required();
  command->add_flag("--long", arguments->longPath, "The long-path bearing instead");
  command->add_option("--rotator", arguments->rotator,
                      "hamlib's rotator MODEL[:DEVICE]; default 2:localhost:4533, a rotctld on this machine");
  command->footer(
      "Waits until the rotator stops and writes where it says it is. A rotator that cannot be reached,\n"
      "refuses the bearing, gives a position that is no bearing of its range (NaN, 1e30), does not move\n"
      "for 10 s short of the bearing or does not stop within 3 minutes gives one line on stderr and exit\n"
      "status 1.\n"
      "  rotctld -m 1 &   tarvolin-calc rotate :JA1ABC --rotator 2:localhost:4533");
  command->callback([arguments, &session] { RunRotate(*arguments, session); });
}
