// bearing FROM TO: short- and long-path bearing and distance, as the Bearing-Distance window.
#include <memory>

#include "geo/angles.h"
#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_output.h"
#include "tools/calc/calc_values.h"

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
  const BearingDistanceReport report = MakeBearingDistanceReport(from.place, to.place);
  const PathFigureValues& figures = report.figures;
  const std::vector<std::string> lines = {report.fromLine,         report.toLine,
                                          report.shortBearingLine, report.shortDistanceLine,
                                          report.longBearingLine,  report.longDistanceLine};
  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      WriteLines(out, lines);
      break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"from_latitude", "from_longitude", "to_latitude", "to_longitude", "short_bearing",
                        "short_miles", "long_bearing", "long_miles"});
      WriteCsvRow(out, {FloatField(RadToDeg(from.place.latitude)), FloatField(RadToDeg(from.place.longitude)),
                        FloatField(RadToDeg(to.place.latitude)), FloatField(RadToDeg(to.place.longitude)),
                        FloatField(figures.shortBearing), FloatField(figures.shortDistance),
                        FloatField(figures.longBearing), FloatField(figures.longDistance)});
      break;
    case OutputForm::kJson:
      WriteJson(out, {{"from", PlaceJson(from.place, from.gridSquare)},
                      {"to", PlaceJson(to.place, to.gridSquare)},
                      {"shortPath", {{"bearing", figures.shortBearing}, {"miles", figures.shortDistance}}},
                      {"longPath", {{"bearing", figures.longBearing}, {"miles", figures.longDistance}}},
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
