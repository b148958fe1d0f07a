// forecast TX RX --flux F | --ssn S [--model classic|itu] [--date MM-DD] [--long] [--bands]
// [--svg FILE] [--signal STATION-OPTIONS]: the 24-hour MUF/FOT forecast of a path, as the path
// forecast report; with --signal (itu only) also the signal, REL and LUF of each band and hour.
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
#include "geo/geo_constants.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"
#include "propagation/amateur_bands.h"
#include "propagation/hour_labels.h"
#include "propagation/path_forecast_report.h"
#include "propagation/signal_chart.h"

namespace {

// The command line as parsed. AddForecastCommand binds the options to these fields, and
// RunForecast reads them once parsing is done.
struct ForecastArguments {
  std::string transmitter;
  std::string receiver;
  ForecastOptions given;  // --flux, --ssn, --model, --date, --year
  std::string svgPath;
  bool longPath = false;
  bool bands = false;
  bool signal = false;
  // Shared with AddStationOptions, so the station options the parser fills in are the ones
  // RunForecast reads.
  std::shared_ptr<StationArguments> station = std::make_shared<StationArguments>();
};

// The frequencies alone for the CSV, with a space between them: 14 and 10.1 MHz give "14 10.1". No
// bands give an empty field.
std::string BandsText(const std::vector<float>& bands) {
  std::string text;
  for (float band : bands) text += (text.empty() ? "" : " ") + NumberText(band);
  return text;
}

// "20 m 14 MHz, 30 m 10.1 MHz": each band by its name and its frequency.
std::string NamedBandsText(const std::vector<float>& bands) {
  std::string text;
  for (float band : bands)
    text += (text.empty() ? "" : ", ") + std::string(AmateurBandName(band)) + " " + NumberText(band) + " MHz";
  return text;
}

std::vector<std::string> BandNames(const std::vector<float>& bands) {
  std::vector<std::string> names;
  for (float band : bands) names.emplace_back(AmateurBandName(band));
  return names;
}

// The band names of a CSV field, ";" between them ("20 m;30 m").
std::string BandNamesField(const std::vector<float>& bands) {
  std::string text;
  for (const std::string& name : BandNames(bands)) text += (text.empty() ? "" : ";") + name;
  return text;
}

// A figure rounded to a tenth for the CSV, empty when it is not there.
std::string Tenth(double value, bool present = true) {
  // An infinite or NaN figure counts as absent too. This is what blanks MUF, FOT and LUF, which
  // are passed without a flag.
  if (!present || !std::isfinite(value)) return "";
  // In the default rounding mode nearbyint takes a half to the even neighbour, so 14.25 becomes
  // 14.2.
  return NumberText(std::nearbyint(value * 10) / 10);
}

// Rounds as Tenth does but keeps a number, with null in place of the empty field, so that CSV and
// JSON show the same figures.
CalcJson TenthJson(double value, bool present = true) {
  if (!present || !std::isfinite(value)) return nullptr;
  return std::nearbyint(value * 10) / 10;
}

// Converts an SNR in 1 Hz to the SNR in the mode's own bandwidth by taking off 10 log10 of that
// bandwidth. At 2500 Hz that is about 34 dB, so 50 dB-Hz becomes about 16 dB. The bandwidth has to
// be above zero.
double ModeBandwidthSnr(const SignalFigures& figures, const Station& station) {
  return figures.snrDbHz - 10 * std::log10(ModeNeedOf(station.mode).bandwidthHz);
}

double Degrees(double radians) { return radians * 180 / geo::kPi; }

// One flat table of 24 rows for each amateur band. The hour's MUF, FOT and LUF are repeated in
// every band's row, so a row can be read by itself. The order of the fields below must follow the
// header row.
void WriteSignalCsv(std::ostream& out, const SignalForecast& signal) {
  WriteCsvRow(out, {"utc_hour", "band_mhz", "band", "muf", "fot", "luf_mhz", "snr_dbhz", "snr_db", "rel", "open",
                    "mode", "takeoff_deg", "signal_dbw", "noise_dbw_hz"});
  for (std::size_t h = 0; h < 24; ++h) {
    const SignalForecastHour& hour = signal.hours[h];
    for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
      // Figures of a band without a mode mean nothing. The SNR and the angle are still calculated
      // for it, and hasMode then blanks them.
      const SignalFigures& f = hour.bands[b];
      // REL is rounded to hundredths for display, 0.876 to 0.88, while IsOpen gets the unrounded
      // figures. The "open" column is therefore not to be worked out again from the "rel" column.
      WriteCsvRow(
          out, {std::to_string(h), NumberText(AmateurBands[b]), AmateurBandNames[b], Tenth(hour.muf), Tenth(hour.fot),
                Tenth(hour.luf), Tenth(f.snrDbHz, f.hasMode), Tenth(ModeBandwidthSnr(f, signal.station), f.hasMode),
                f.hasMode ? NumberText(std::nearbyint(f.reliability * 100) / 100) : "",
                IsOpen(f, signal.station) ? "1" : "0", f.mode, Tenth(Degrees(f.elevation), f.hasMode),
                Tenth(f.signalDbw, f.hasMode), Tenth(f.noiseDbwHz, f.hasMode)});
    }
  }
}

// The same figures as WriteSignalCsv, nested as hours with their bands, followed by the station
// they were calculated for. A change to the rounding or to the hasMode rule belongs in both
// functions.
CalcJson SignalJson(const SignalForecast& signal) {
  CalcJson hours = CalcJson::array();
  for (std::size_t h = 0; h < 24; ++h) {
    const SignalForecastHour& hour = signal.hours[h];
    CalcJson bands = CalcJson::array();
    for (std::size_t b = 0; b < AmateurBands.size(); ++b) {
      const SignalFigures& f = hour.bands[b];
      // A band without a mode keeps its entry, with null figures, so each hour lists the same
      // bands in the same order.
      bands.push_back({{"bandMhz", AmateurBands[b]},
                       {"band", AmateurBandNames[b]},
                       {"mode", f.hasMode ? CalcJson(f.mode) : CalcJson(nullptr)},
                       {"takeoffDeg", TenthJson(Degrees(f.elevation), f.hasMode)},
                       {"snrDbHz", TenthJson(f.snrDbHz, f.hasMode)},
                       {"snrDb", TenthJson(ModeBandwidthSnr(f, signal.station), f.hasMode)},
                       {"rel", f.hasMode ? CalcJson(std::nearbyint(f.reliability * 100) / 100) : CalcJson(nullptr)},
                       {"open", IsOpen(f, signal.station)},
                       {"signalDbw", TenthJson(f.signalDbw, f.hasMode)},
                       {"noiseDbwHz", TenthJson(f.noiseDbwHz, f.hasMode)}});
    }
    hours.push_back({{"utcHour", h},
                     {"muf", TenthJson(hour.muf)},
                     {"fot", TenthJson(hour.fot)},
                     {"lufMhz", TenthJson(hour.luf)},
                     {"bands", bands}});
  }
  const Station& st = signal.station;
  // A dipole height above zero stands in for the two fixed gains: then the gains are null and the
  // height is given, otherwise the other way round. A reader can tell from the nulls which antenna
  // description applied.
  return {{"station",
           {{"powerW", st.powerW},
            {"txGainDbi", st.dipoleHeightM > 0 ? CalcJson(nullptr) : CalcJson(st.txGainDbi)},
            {"rxGainDbi", st.dipoleHeightM > 0 ? CalcJson(nullptr) : CalcJson(st.rxGainDbi)},
            {"dipoleHeightM", st.dipoleHeightM > 0 ? CalcJson(st.dipoleHeightM) : CalcJson(nullptr)},
            {"noise", NoiseEnvironmentName(st.noise)},
            {"mode", StationModeName(st.mode)},
            {"requiredSnrDbHz", st.requiredSnrDbHz},
            {"reliability", st.reliability}}},
          {"hours", hours}};
}

// Reads and checks the input first, calculates next, and writes last, so an input refused here
// leaves neither a drawing nor half a report behind.
void RunForecast(const ForecastArguments& arguments, const CalcSession& session) {
  const CalcLocation tx = ReadLocation("TX", arguments.transmitter, session);
  const CalcLocation rx = ReadLocation("RX", arguments.receiver, session);
  // The coordinates are compared after reading, so two different spellings of one point are
  // refused as well. Only exactly equal coordinates count as the same point.
  if (tx.place.latitude == rx.place.latitude && tx.place.longitude == rx.place.longitude) {
    throw InputError("RX: expected a place other than TX, got the same point");
  }
  const CalcForecastInputs inputs = ReadForecastInputs(arguments.given, session);
  const SolarActivity& flux = inputs.conditions.activity;
  const ForecastModel model = inputs.conditions.choice.model;
  const CalcDate& date = inputs.day.date;
  const int year = inputs.day.year;
  // This has to wait for ReadForecastInputs, which turns the text of --model into the model
  // compared here.
  if (arguments.signal && model != ForecastModel::itu) {
    throw InputError("--signal: needs --model itu, got --model " + ForecastModelName(model));
  }
  // Read with or without --signal, though the result is used only with it.
  const Station station = ReadStation(*arguments.station);

  // One request serves both ForecastPath and ComputePathSignal, so the MUF curve and the signal
  // figures describe the same path, day and solar activity.
  const PathForecastRequest request{tx.place, rx.place, arguments.longPath, inputs.conditions};
  const PathForecastRun run = ForecastPath(request);
  const PathForecast& forecast = run.forecast;
  const PathForecastReport& report = run.report;
  // The report's text lines are used twice: as the text output and as "lines" in the JSON
  // document.
  const std::vector<std::string> lines = PathForecastTextLines(report);
  // Stays as constructed without --signal; each later use of it is behind the same flag.
  SignalForecast signal;
  if (arguments.signal) {
    signal = ComputePathSignal(request, station);
  }
  // The bands of --bands: open by REL with --signal, else below the FOT.
  const auto listedBands = [&](std::size_t h) {
    // Each output form takes its bands from here, so text, CSV and JSON list the same ones for an
    // hour. The index h runs from 0 to 23.
    return arguments.signal ? OpenBands(signal.hours[h], station) : BandsBelow(forecast.fot[h]);
  };

  if (!arguments.svgPath.empty()) {
    const std::string title = std::string(arguments.longPath ? "Long" : "Short") + " path MUF and FOT from " +
                              PlaceText(tx.place) + " to " + PlaceText(rx.place) + ", " + MonthName(date.month) + " " +
                              std::to_string(date.day) + ", " + std::to_string(year) + ", flux " + flux.fluxText +
                              ", model " + ForecastModelName(model);
    // The drawing is written before the report, and a true result ends the command here without
    // one.
    if (WriteFileWhole(arguments.svgPath, ForecastChartSvg(title, forecast.muf, forecast.fot), session)) return;
  }

  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText:
      WriteLines(out, lines);
      if (arguments.signal) {
        out << '\n';
        WriteLines(out, SignalChartLines(signal));
      }
      if (arguments.bands) {
        out << (arguments.signal ? "\nBands open by REL\n" : "\nBands below the FOT\n");
        for (std::size_t h = 0; h < 24; ++h) {
          out << "    " << HourLabels[h] << "  " << NamedBandsText(listedBands(h)) << '\n';
        }
      }
      break;
    case OutputForm::kCsv: {
      // With --signal the CSV is a different table, a row for each hour and band in place of a row
      // for each hour. --bands adds nothing to it, since its "open" column already tells the open
      // bands.
      if (arguments.signal) {
        WriteSignalCsv(out, signal);
        break;
      }
      std::vector<std::string> header = {"hour", "muf", "fot", "muf_text", "fot_text", "model"};
      // The two extra columns depend on the same flag as the two extra fields of each row below;
      // change them together or the columns shift.
      if (arguments.bands) header.insert(header.end(), {"bands", "band_names"});
      WriteCsvRow(out, header);
      for (std::size_t h = 0; h < 24; ++h) {
        std::vector<std::string> row = {std::to_string(h)};
        // These fields fill the columns between "hour" and "model", so they must come in the order
        // muf, fot, muf_text, fot_text.
        const std::vector<std::string> figures = MufFotFields(forecast.muf[h], forecast.fot[h]);
        row.insert(row.end(), figures.begin(), figures.end());
        row.push_back(ForecastModelName(model));
        if (arguments.bands) {
          row.insert(row.end(), {BandsText(listedBands(h)), BandNamesField(listedBands(h))});
        }
        WriteCsvRow(out, row);
      }
      break;
    }
    case OutputForm::kJson: {
      CalcJson hours = CalcJson::array();
      for (std::size_t h = 0; h < 24; ++h) {
        CalcJson hour = {{"hour", h}, {"label", HourLabels[h]}};
        // Merges the MUF and FOT keys into the hour's own object, beside "hour" and "label",
        // instead of nesting them.
        hour.update(MufFotJson(forecast.muf[h], forecast.fot[h]));
        if (arguments.bands) {
          hour["bands"] = listedBands(h);
          hour["bandNames"] = BandNames(listedBands(h));
        }
        hours.push_back(hour);
      }
      // The hop count is null when HasPath finds no path, so that a leftover number is not taken
      // for a result.
      CalcJson document = {
          {"transmitter", PlaceJson(tx.place, tx.gridSquare)},
          {"receiver", PlaceJson(rx.place, rx.gridSquare)},
          {"longPath", arguments.longPath},
          {"model", ForecastModelName(model)},
          {"date", {{"year", year}, {"month", date.month}, {"day", date.day}, {"dayOfYear", date.dayOfYear}}},
          {"fluxText", flux.fluxText},
          {"sunspotNumber", flux.sunspotNumber},
          {"pathAngle", forecast.pathAngle},
          {"bearing", forecast.bearing},
          {"miles", report.figures.shortDistance},
          {"beamHeading", report.figures.shortBearing},
          {"hopCount", HasPath(forecast) ? CalcJson(forecast.hopCount) : CalcJson(nullptr)},
          {"pathLengthFactor", forecast.factors.pathLengthFactor},
          {"seasonFactor", forecast.factors.seasonFactor},
          {"hours", hours},
          {"lines", lines}};
      // The same distance as "miles", converted. The key is left out altogether without --km, and
      // "signal" likewise without --signal.
      if (session.km) document["km"] = Kilometres(report.figures.shortDistance);
      if (arguments.signal) document["signal"] = SignalJson(signal);
      WriteJson(out, document);
      break;
    }
  }
}

}  // namespace

// Only declares the subcommand; the work is done in the callback, after CLI11 has filled in the
// arguments.
void AddForecastCommand(CLI::App& app, CalcSession& session) {
  // The options hold references into this object after the function has returned. The callback's
  // copy of the pointer keeps it alive until then.
  auto arguments = std::make_shared<ForecastArguments>();
  // Today's date is put in as text, so a default goes through the same reading in RunForecast as a
  // date the user typed.
  arguments->given.date = DateText(session.today);
  CLI::App* command = app.add_subcommand("forecast", "MUF and FOT of the path from TX to RX for each UTC hour");
  command->add_option("TX", arguments->transmitter, "Transmitter LOCATION")->required();
  command->add_option("RX", arguments->receiver, "Receiver LOCATION")->required();
  command->add_option("--flux", arguments->given.flux, kFluxHelp);
  command->add_option("--ssn", arguments->given.sunspots, kSsnHelp);
  command->add_option("--model", arguments->given.model, kModelHelp);
  command->add_option("--date", arguments->given.date, kDateHelp);
  command->add_option("--year", arguments->given.year, kYearHelp);
  command->add_flag("--long", arguments->longPath, "The long path, the other way round the globe");
  command->add_flag("--bands", arguments->bands,
                    "Add the amateur bands below each hour's FOT, highest first, by name and frequency");
  command->add_option("--svg", arguments->svgPath, "Also draw the MUF and FOT curves into this SVG file");
  command->add_flag("--signal", arguments->signal,
                    "With --model itu: the SNR, REL, mode and take-off angle of every band and hour, and the LUF");
  AddStationOptions(*command, arguments->station);
  // The session is captured by reference and must outlive the app's parsing.
  command->callback([arguments, &session] { RunForecast(*arguments, session); });
}
