// bearing FROM TO: short- and long-path bearing and distance, as the Bearing-Distance window.
#include <memory>

#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/kilometres.h"
#include "geo/angles.h"

namespace {

struct BearingArguments {
  std::string from;
  std::string to;
};

void RunBearing(const BearingArguments& arguments, const CalcSession& session) {
  const CalcLocation from = ReadLocation("FROM", arguments.from, session);
  const CalcLocation to = ReadLocation("TO", arguments.to, session);
  if (from.place.latitude == to.place.latitude && from.place.longitude == to.place.longitude) {
    throw InputError("TO: expected a place other than FROM, got the same point");
  }
  const BearingDistanceReport report = MakeBearingDistanceReport(from.place, to.place, CalcDistanceUnit(session));
  const PathFigureValues& figures = report.figures;
  const std::vector<std::string> lines = BearingDistanceLines(report);
  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: WriteLines(out, lines); break;
    case OutputForm::kCsv: {
      std::vector<std::string> header = {"from_latitude", "from_longitude",    "from_longitude_east", "to_latitude",
                                         "to_longitude",  "to_longitude_east", "short_bearing",       "short_miles",
                                         "long_bearing",  "long_miles"};
      const float fromWest = RadToDeg(from.place.longitude), toWest = RadToDeg(to.place.longitude);
      std::vector<std::string> row = {FloatField(RadToDeg(from.place.latitude)),
                                      FloatField(fromWest),
                                      FloatField(EastLongitude(fromWest)),
                                      FloatField(RadToDeg(to.place.latitude)),
                                      FloatField(toWest),
                                      FloatField(EastLongitude(toWest)),
                                      FloatField(figures.shortBearing),
                                      FloatField(figures.shortDistance),
                                      FloatField(figures.longBearing),
                                      FloatField(figures.longDistance)};
      if (session.km) {
        header.insert(header.end(), {"short_km", "long_km"});
        row.insert(row.end(),
                   {FloatField(Kilometres(figures.shortDistance)), FloatField(Kilometres(figures.longDistance))});
      }
      WriteCsvRow(out, header);
      WriteCsvRow(out, row);
      break;
    }
    case OutputForm::kJson:
      WriteJson(out, {{"from", PlaceJson(from.place, from.gridSquare)},
                      {"to", PlaceJson(to.place, to.gridSquare)},
                      {"shortPath", PathJson(figures.shortBearing, figures.shortDistance, session)},
                      {"longPath", PathJson(figures.longBearing, figures.longDistance, session)},
                      {"lines", lines}});
      break;
  }
}

}  // namespace

void AddBearingCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<BearingArguments>();
  CLI::App* command = app.add_subcommand("bearing", "Short- and long-path bearing and distance from FROM to TO");
  command->add_option("FROM", arguments->from, "Transmitter LOCATION")->required();
  command->add_option("TO", arguments->to, "Receiver LOCATION")->required();
  command->callback([arguments, &session] { RunBearing(*arguments, session); });
}
