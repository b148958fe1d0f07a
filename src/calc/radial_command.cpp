// radial CENTRE --flux F | --ssn S [--model classic|itu] [--date MM-DD] [--hour H] --hops N
// [--svg FILE]: MUF and FOT of 36 paths of one length around a centre, as the radial MUF report.
#include <memory>

#include "base/calendar.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"
#include "propagation/radial_report.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/kilometres.h"
#include "calc/solar_store.h"
#include "calc/svg_chart.h"

namespace {

struct RadialArguments {
  std::string centre;
  std::string flux;
  std::string sunspots;
  std::string model = "classic";
  std::string date;
  std::string year;
  std::string hour;
  std::string time;  // --time HH:MM, instead of --hour
  std::string hops;
  std::string svgPath;
};

void RunRadial(const RadialArguments& arguments, const CalcSession& session) {
  const CalcLocation centre = ReadLocation("CENTRE", arguments.centre, session);
  const CalcFlux flux = ChooseSolarActivity(arguments.flux, arguments.sunspots, session);
  const ForecastModel model = ReadModel("--model", arguments.model);
  const CalcDay day = ReadDay(arguments.date, arguments.year, session.today);
  const CalcDate& date = day.date;
  const int year = day.year;
  const int hour = arguments.time.empty() ? ReadHour("--hour", arguments.hour)
                                          : static_cast<int>(ReadUtcTime("--time", arguments.time));
  const float hops = ReadHops("--hops", arguments.hops);

  RadialRequest request;
  request.centre = centre.place;
  request.hopNumber = hops;
  request.hour = float(hour);
  request.choice = {model, year};
  request.date = {float(date.month), float(date.day), float(date.dayOfYear)};
  request.monthName = MonthName(date.month);
  request.activity = {flux.text, flux.sunspotNumber};
  request.unit = CalcDistanceUnit(session);
  const RadialRun run = ForecastRadial(request);
  const RadialForecast& forecast = run.forecast;
  const RadialReport& report = run.report;
  const std::vector<std::string> lines = RadialTextLines(report);

  if (!arguments.svgPath.empty()) {
    const std::string title = report.title + ", model " + ForecastModelName(model);
    if (WriteFileWhole(arguments.svgPath, RadialChartSvg(title, forecast.muf, forecast.fot), session)) return;
  }

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: WriteLines(out, lines); break;
    case OutputForm::kCsv:
      WriteCsvRow(out, {"bearing", "muf", "fot", "muf_text", "fot_text", "model"});
      for (std::size_t i = 0; i < 36; ++i) {
        std::vector<std::string> row = {std::to_string(10 * i)};
        const std::vector<std::string> figures = MufFotFields(forecast.muf[i], forecast.fot[i]);
        row.insert(row.end(), figures.begin(), figures.end());
        row.push_back(ForecastModelName(model));
        WriteCsvRow(out, row);
      }
      break;
    case OutputForm::kJson: {
      CalcJson bearings = CalcJson::array();
      for (std::size_t i = 0; i < 36; ++i) {
        CalcJson bearing = {{"bearing", 10 * i}};
        bearing.update(MufFotJson(forecast.muf[i], forecast.fot[i]));
        bearings.push_back(bearing);
      }
      WriteJson(
          out, {{"centre", PlaceJson(centre.place, centre.gridSquare)},
                {"date", {{"year", day.year}, {"month", date.month}, {"day", date.day}, {"dayOfYear", date.dayOfYear}}},
                {"hour", hour},
                {"model", ForecastModelName(model)},
                {"hopNumber", hops},
                {"hopCount", forecast.hopCount},
                {"pathAngle", forecast.pathAngle},
                {"fluxText", flux.text},
                {"sunspotNumber", flux.sunspotNumber},
                {"pathLengthFactor", forecast.factors.pathLengthFactor},
                {"seasonFactor", forecast.factors.seasonFactor},
                {"bearings", bearings},
                {"lines", lines}});
      break;
    }
  }
}

}  // namespace

void AddRadialCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<RadialArguments>();
  arguments->date = DateText(session.today);
  arguments->hour = std::to_string(UtcHour(session.now));
  CLI::App* command =
      app.add_subcommand("radial", "MUF and FOT of 36 paths of one length leaving CENTRE every 10 degrees");
  command->add_option("CENTRE", arguments->centre, "Centre LOCATION, the transmitter end of every path")->required();
  command->add_option("--flux", arguments->flux, kFluxHelp);
  command->add_option("--ssn", arguments->sunspots, kSsnHelp);
  command->add_option("--model", arguments->model, kModelHelp);
  command->add_option("--date", arguments->date, kDateHelp);
  CLI::Option* hour = command->add_option("--hour", arguments->hour, kHourHelp);
  command->add_option("--time", arguments->time, kTimeHelp)->excludes(hour);
  command->add_option("--hops", arguments->hops, "Path length in 36-degree hops, 1 ... 5 (one decimal)")->required();
  command->add_option("--year", arguments->year, kYearHelp);
  command->add_option("--svg", arguments->svgPath, "Also draw a polar chart of MUF and FOT into this SVG file");
  command->callback([arguments, &session] { RunRadial(*arguments, session); });
}
