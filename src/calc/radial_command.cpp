// radial CENTRE --flux F | --ssn S [--model classic|itu] [--date MM-DD] [--hour H] --hops N
// [--svg FILE] [--signal --band BAND STATION-OPTIONS]: MUF and FOT of 36 paths of one length
// around a centre, as the radial MUF report; with --signal (itu only) the REL of one band on each.
#include <cmath>
#include <memory>

#include "base/calendar.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/forecast_inputs.h"
#include "calc/kilometres.h"
#include "calc/solar_store.h"
#include "calc/station_arguments.h"
#include "calc/svg_chart.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"
#include "propagation/radial_report.h"
#include "propagation/signal_forecast.h"

namespace {

// Holds the option text as typed; RunRadial parses it. The station options sit behind a shared
// pointer because AddStationOptions is handed the same object that RunRadial later reads.
struct RadialArguments {
  std::string centre;
  ForecastOptions given;  // --flux, --ssn, --model, --date, --year
  std::string hour;
  std::string time;  // --time HH:MM, instead of --hour
  std::string hops;
  std::string svgPath;
  bool signal = false;
  std::string band;
  std::shared_ptr<StationArguments> station = std::make_shared<StationArguments>();
};

// Rounds to hundredths, so 0.876 becomes 0.88. The empty text for a bearing without a mode is
// relied on by the callers: the table turns it into "-" and the CSV leaves the field empty.
std::string RelText(const SignalFigures& figures) {
  return figures.hasMode ? NumberText(std::nearbyint(figures.reliability * 100) / 100) : "";
}

// The text's REL table: six bearings a line, "-" where no mode carries the band.
void WriteRelTable(std::ostream& out, const char* bandName, const std::array<SignalFigures, 36>& signal) {
  out << "\nREL on " << bandName << " by bearing (- no mode)\n";
  for (std::size_t i = 0; i < 36; i += 6) {
    out << "   ";
    for (std::size_t j = i; j < i + 6; ++j) {
      const std::string rel = RelText(signal[j]);
      // The lengths are unsigned, so a negative difference would wrap to a huge count. The bearing
      // has at most three digits (10 * 35 = 350), and the REL text's length is capped at 4 before
      // it is subtracted.
      out << "  " << std::string(3 - std::to_string(10 * j).size(), ' ') << 10 * j << " "
          << (rel.empty() ? "   -" : std::string(4 - std::min<std::size_t>(rel.size(), 4), ' ') + rel);
    }
    out << '\n';
  }
}

// Reads and checks the options before any forecast is computed, then runs the forecast, the signal
// figures if asked for, the chart and the report. Index i stands for the bearing 10 * i in every
// array of 36, so the arrays can be read side by side.
void RunRadial(const RadialArguments& arguments, const CalcSession& session) {
  const CalcLocation centre = ReadLocation("CENTRE", arguments.centre, session);
  const CalcForecastInputs inputs = ReadForecastInputs(arguments.given, session);
  const SolarActivity& flux = inputs.conditions.activity;
  const ForecastModel model = inputs.conditions.choice.model;
  const CalcDay& day = inputs.day;
  const CalcDate& date = day.date;
  // The forecast is made for a whole hour, so the cast drops the minutes of --time: 14:45 counts
  // as 14. The hour option always holds a text, which is why the choice depends on --time being
  // empty.
  const int hour = arguments.time.empty() ? ReadHour("--hour", arguments.hour)
                                          : static_cast<int>(ReadUtcTime("--time", arguments.time));
  const float hops = ReadHops("--hops", arguments.hops);
  if (arguments.signal && model != ForecastModel::itu) {
    throw InputError("--signal: needs --model itu, got --model " + ForecastModelName(model));
  }
  // Stays -1 without --signal. The uses as an index below all stand behind arguments.signal, and
  // with that flag a negative value is refused just after this.
  const int band = arguments.signal ? FindAmateurBand(arguments.band) : -1;
  if (arguments.signal && band < 0) {
    throw InputError("--band: expected a band from 160m to 10m (\"20m\" or \"14\"), got \"" + arguments.band + "\"");
  }
  const Station station = ReadStation(*arguments.station);

  const RadialRequest request{centre.place, hops, float(hour), inputs.conditions};
  const RadialRun run = ForecastRadial(request);
  const RadialForecast& forecast = run.forecast;
  const RadialReport& report = run.report;
  const std::vector<std::string> lines = RadialTextLines(report);
  std::array<SignalFigures, 36> signal{};
  if (arguments.signal) {
    // Needs the path angle the forecast has worked out, so it comes after ForecastRadial, and it
    // takes the same request so that both describe the same paths and hour.
    signal = ComputeRadialSignal(request, forecast.pathAngle, AmateurBands[std::size_t(band)], station);
  }

  if (!arguments.svgPath.empty()) {
    const std::string title = report.title + ", " + std::to_string(day.year) + " from " + PlaceText(centre.place) +
                              ", model " + ForecastModelName(model);
    // A true result ends the command without the report; on false the report follows as usual.
    if (WriteFileWhole(arguments.svgPath, RadialChartSvg(title, forecast.muf, forecast.fot), session)) return;
  }

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      WriteLines(out, lines);
      if (arguments.signal) WriteRelTable(out, AmateurBandNames[std::size_t(band)], signal);
      break;
    case OutputForm::kCsv: {
      std::vector<std::string> header = {"bearing", "muf", "fot", "muf_text", "fot_text", "model"};
      // These five columns follow the model, in the order in which the rows add their fields
      // further down; the two lists have to change together.
      if (arguments.signal) header.insert(header.end(), {"band_mhz", "rel", "open", "mode", "snr_dbhz"});
      WriteCsvRow(out, header);
      for (std::size_t i = 0; i < 36; ++i) {
        std::vector<std::string> row = {std::to_string(10 * i)};
        // Has to yield four fields, to fill the columns from muf to fot_text.
        const std::vector<std::string> figures = MufFotFields(forecast.muf[i], forecast.fot[i]);
        row.insert(row.end(), figures.begin(), figures.end());
        row.push_back(ForecastModelName(model));
        if (arguments.signal) {
          const SignalFigures& f = signal[i];
          // REL and SNR are empty without a mode, while the open column is filled on every row.
          // The SNR is rounded to tenths: 23.46 becomes 23.5.
          row.insert(row.end(),
                     {NumberText(AmateurBands[std::size_t(band)]), RelText(f), IsOpen(f, station) ? "1" : "0", f.mode,
                      f.hasMode ? NumberText(std::nearbyint(f.snrDbHz * 10) / 10) : ""});
        }
        WriteCsvRow(out, row);
      }
      break;
    }
    case OutputForm::kJson: {
      CalcJson bearings = CalcJson::array();
      for (std::size_t i = 0; i < 36; ++i) {
        CalcJson bearing = {{"bearing", 10 * i}};
        // Merges the MUF and FOT keys into the bearing's own object instead of nesting them.
        bearing.update(MufFotJson(forecast.muf[i], forecast.fot[i]));
        if (arguments.signal) {
          const SignalFigures& f = signal[i];
          // Rounded as in RelText but kept a number, with null where no mode carries the band.
          bearing["rel"] = f.hasMode ? CalcJson(std::nearbyint(f.reliability * 100) / 100) : CalcJson(nullptr);
          bearing["open"] = IsOpen(f, station);
          bearing["mode"] = f.hasMode ? CalcJson(f.mode) : CalcJson(nullptr);
        }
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
                {"fluxText", flux.fluxText},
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
  // Sets the defaults before parsing, so a run without --date or an hour is for today and the
  // current UTC hour.
  arguments->given.date = DateText(session.today);
  arguments->hour = std::to_string(UtcHour(session.now));
  CLI::App* command =
      app.add_subcommand("radial", "MUF and FOT of 36 paths of one length leaving CENTRE every 10 degrees");
  command->add_option("CENTRE", arguments->centre, "Centre LOCATION, the transmitter end of every path")->required();
  command->add_option("--flux", arguments->given.flux, kFluxHelp);
  command->add_option("--ssn", arguments->given.sunspots, kSsnHelp);
  command->add_option("--model", arguments->given.model, kModelHelp);
  command->add_option("--date", arguments->given.date, kDateHelp);
  CLI::Option* hour = command->add_option("--hour", arguments->hour, kHourHelp);
  // Since --hour has a default, its text cannot show whether it was given. CLI11 refuses the two
  // options together, and the default alone does not count as given.
  command->add_option("--time", arguments->time, kTimeHelp)->excludes(hour);
  command->add_option("--hops", arguments->hops, "Path length in 36-degree hops, 1 ... 5 (one decimal)")->required();
  command->add_option("--year", arguments->given.year, kYearHelp);
  command->add_option("--svg", arguments->svgPath, "Also draw a polar chart of MUF and FOT into this SVG file");
  command->add_flag("--signal", arguments->signal, "With --model itu and --band: the REL of the band on every bearing");
  command->add_option("--band", arguments->band, "The band of --signal: 160m ... 10m, or its lower edge in MHz");
  AddStationOptions(*command, arguments->station);
  command->callback([arguments, &session] { RunRadial(*arguments, session); });
}
