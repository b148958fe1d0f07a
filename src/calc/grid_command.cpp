// grid LOCATION: the grid square of a place, or the centre of a typed square, as the Grid Locator.
#include <memory>

#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/home_station.h"
#include "geo/angles.h"
#include "geo/grid_locator_report.h"

namespace {

struct GridArguments {
  std::string location;
  bool six = false;
  bool four = false;
};

// --six, --four, or else the length of Config.dat's grid squares.
bool SquareOfSix(const GridArguments& arguments, const CalcSession& session) {
  if (arguments.six || arguments.four) return arguments.six;
  return SixCharacterSquares(session);
}

void RunGrid(const GridArguments& arguments, const CalcSession& session) {
  const CalcLocation location = ReadLocation("LOCATION", arguments.location, session);
  const float latitude = RadToDeg(location.place.latitude);
  const float longitude = RadToDeg(location.place.longitude);
  const bool typed = !location.gridSquare.empty();
  // A typed square is shown as typed: Config.dat is read only for the length of a found one.
  const bool six = !typed && SquareOfSix(arguments, session);
  const GridLocatorReport report = MakeGridLocatorReport(latitude, longitude, location.gridSquare, six);
  const std::string& square = report.square;
  const std::string& line = report.line;

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: WriteLines(out, {line}); break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"grid_square", "latitude", "longitude", "longitude_east", "line"});
      WriteCsvRow(out,
                  {square, FloatField(latitude), FloatField(longitude), FloatField(EastLongitude(longitude)), line});
      break;
    case OutputForm::kJson: {
      CalcJson place = PlaceJson(location.place);
      WriteJson(out, {{"gridSquare", square}, {"centreOfTypedSquare", typed}, {"place", place}, {"line", line}});
      break;
    }
  }
}

}  // namespace

void AddGridCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<GridArguments>();
  CLI::App* command =
      app.add_subcommand("grid", "The grid square of LOCATION, or the centre of LOCATION given as a grid square");
  command->add_option("LOCATION", arguments->location, "LOCATION")->required();
  CLI::Option* six = command->add_flag("--six", arguments->six, "Six-character grid square (subsquare letters)");
  command->add_flag("--four", arguments->four, "Four-character grid square")->excludes(six);
  command->footer(
      "Without --six or --four the square has the grid-square length of Config.dat (--config), 4 without one.");
  command->callback([arguments, &session] { RunGrid(*arguments, session); });
}
