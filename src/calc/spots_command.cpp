// spots: DX-cluster lines from stdin, each spot written as it arrives with the DX station's
// entity, the path from home, the band and whether the path is open at the spot's hour (by the
// itu model: REL at the spot's mode reaching the reliability; by the classic one: below the MUF).
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "base/calendar.h"
#include "cluster/spot_line.h"
#include "geo/angles.h"
#include "numtext/cp437_text.h"
#include "numtext/number_text.h"
#include "propagation/band_plan.h"
#include "propagation/path_forecast.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/call_lookup.h"
#include "calc/home_station.h"
#include "calc/kilometres.h"
#include "calc/log_lookup.h"
#include "calc/solar_store.h"
#include "calc/station_arguments.h"
#include "propagation/spot_judgement.h"

namespace {

struct SpotsArguments {
  std::string model = "itu";
  std::string flux;
  std::string sunspots;
  std::string bands;
  std::string neededLog;
  bool openOnly = false;
  bool neededOnly = false;
  std::shared_ptr<StationArguments> station = std::make_shared<StationArguments>();
};

// Everything a spot is judged by, fixed before the first line is read.
struct SpotsContext {
  ForecastChoice forecast;  // the model, and the year the itu model needs
  float sunspotNumber = 0;
  int month = 1;
  float dayOfYear = 1;
  ReportPlace home;
  std::vector<const AmateurBandEdges*> bands;
  std::optional<LogSummary> log;
  bool openOnly = false;
  bool neededOnly = false;
  // The 24 hourly MUFs of each place spotted, by its latitude and longitude (degrees).
  std::map<std::pair<float, float>, std::array<float, 24>> mufs;
  // The itu model's station, and its signal paths to each place spotted.
  StationChoice station;
  std::map<std::pair<float, float>, SignalPath> signalPaths;
};

struct SpotReport {
  const DxSpot* spot = nullptr;
  const AmateurBandEdges* band = nullptr;
  CallResolution resolution;
  PathFigureValues path;
  float muf = 0;
  bool open = false;
  std::optional<SpotSignal> signal;  // the itu model's judgement
  std::optional<bool> needed;  // with --needed, for a spot with an entity
};

bool HasEntity(const SpotReport& report) { return report.resolution.outcome == CallOutcome::kEntity; }

std::string RelText(const SpotSignal& signal) {
  return signal.figures.hasMode ? NumberText(std::nearbyint(signal.figures.reliability * 100) / 100) : "---";
}

SpotReport JudgeSpot(const DxSpot& spot, const CallTable& table, SpotsContext& context) {
  SpotReport report;
  report.spot = &spot;
  report.band = BandOfFrequency(spot.frequencyKhz);
  if (IsCallSignText(spot.dxCall)) report.resolution = ResolveCall(table, spot.dxCall);
  if (!HasEntity(report)) return report;
  const CtyValues& values = report.resolution.values;
  const float latitude = DegToRad(values.latitude);
  const float longitude = DegToRad(values.longitude);
  const GreatCirclePath path = GreatCircle(context.home.latitude, latitude, context.home.longitude, longitude);
  report.path = PathFigures(path.distance, path.bearing);
  auto found = context.mufs.find({values.latitude, values.longitude});
  if (found == context.mufs.end()) {
    found = context.mufs
                .emplace(std::make_pair(values.latitude, values.longitude),
                         ComputePathForecast(context.forecast, context.home.latitude, context.home.longitude, latitude,
                                             longitude, false, context.month, context.dayOfYear, context.sunspotNumber,
                                             SelectFotTable(context.sunspotNumber))
                             .muf)
                .first;
  }
  report.muf = found->second[static_cast<std::size_t>(spot.hour)];
  report.open = spot.frequencyKhz / 1000 < report.muf;
  if (context.forecast.model == ForecastModel::itu) {
    auto prepared = context.signalPaths.find({values.latitude, values.longitude});
    if (prepared == context.signalPaths.end()) {
      const ItuConditions conditions{context.forecast.year, context.month, context.dayOfYear, context.sunspotNumber};
      prepared = context.signalPaths
                     .emplace(std::make_pair(values.latitude, values.longitude),
                              PrepareSignalPath(context.home.latitude, context.home.longitude, path.distance,
                                                path.bearing, conditions, context.station.station))
                     .first;
    }
    report.signal = JudgeSpotSignal(prepared->second, context.station, spot.hour, spot.frequencyKhz, spot.comment);
    report.open = report.signal->open;
  }
  if (context.log) {
    report.needed = !context.log->worked[static_cast<std::size_t>(report.resolution.entity - table.entities.data())];
  }
  return report;
}

bool Kept(const SpotReport& report, const SpotsContext& context) {
  if (!context.bands.empty() &&
      std::find(context.bands.begin(), context.bands.end(), report.band) == context.bands.end()) {
    return false;
  }
  if (context.openOnly && !report.open) return false;
  if (context.neededOnly && !(report.needed && *report.needed)) return false;
  return true;
}

std::string TimeText(const DxSpot& spot) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02dZ", spot.hour % 100, spot.minute % 100);
  return text;
}

// "open .72" or "closed .05" by the itu model (REL, "---" without a mode), "open" or "closed"
// by the classic one.
std::string OpenText(const SpotReport& report) {
  std::string text = report.open ? "open" : "closed";
  if (report.signal) text += " " + RelText(*report.signal);
  return text;
}

std::string SpotTextLine(const SpotReport& report) {
  const DxSpot& spot = *report.spot;
  const char* band = report.band != nullptr ? report.band->name : "";
  char line[1024];
  if (!HasEntity(report)) {
    std::snprintf(line, sizeof line, "%s  %9s  %-5s  %-12s  ---  no entity  %s", TimeText(spot).c_str(),
                  spot.frequencyText.c_str(), band, spot.dxCall.c_str(), spot.comment.c_str());
  } else {
    const CtyValues& values = report.resolution.values;
    const char* needed = !report.needed ? "" : *report.needed ? "  NEEDED" : "  worked";
    std::snprintf(line, sizeof line, "%s  %9s  %-5s  %-12s  %-10s  %3.0f deg  %6s mi  %-2s %2d %2d  %s (%s)%s  %s",
                  TimeText(spot).c_str(), spot.frequencyText.c_str(), band, spot.dxCall.c_str(),
                  OpenText(report).c_str(), double(report.path.shortBearing),
                  PatternNumber("#####,", report.path.shortDistance).c_str(), Cp437ToUtf8(values.continent).c_str(),
                  values.cqZone % 100, values.ituZone % 100, Cp437ToUtf8(report.resolution.entity->name).c_str(),
                  Cp437ToUtf8(report.resolution.entity->prefix).c_str(), needed, spot.comment.c_str());
  }
  std::string text = line;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> CsvHeader() {
  return {"time",      "frequency_khz", "band",     "call",    "status", "entity", "prefix",
          "continent", "cq_zone",       "itu_zone", "bearing", "miles",  "muf",    "open",
          "needed",    "spotter",       "comment",  "locator", "mode",   "rel"};
}

// In UTF-8: the spot's texts are already, the country file's are turned from code page 437.
std::vector<std::string> CsvFields(const SpotReport& report) {
  const DxSpot& spot = *report.spot;
  const bool entity = HasEntity(report);
  const CtyValues& values = report.resolution.values;
  const auto ifEntity = [&](const std::string& text) { return entity ? Cp437ToUtf8(text) : std::string(); };
  return {TimeText(spot),
          spot.frequencyText,
          report.band != nullptr ? report.band->name : "",
          spot.dxCall,
          entity ? "found" : "no entity",
          ifEntity(entity ? report.resolution.entity->name : ""),
          ifEntity(entity ? report.resolution.entity->prefix : ""),
          ifEntity(values.continent),
          ifEntity(std::to_string(values.cqZone)),
          ifEntity(std::to_string(values.ituZone)),
          ifEntity(FloatField(report.path.shortBearing)),
          ifEntity(FloatField(report.path.shortDistance)),
          ifEntity(FloatField(report.muf)),
          ifEntity(report.open ? "yes" : "no"),
          report.needed ? (*report.needed ? "yes" : "no") : "",
          spot.spotter,
          spot.comment,
          spot.locator,
          report.signal ? StationModeName(report.signal->mode) : "",
          report.signal && report.signal->figures.hasMode ? RelText(*report.signal) : ""};
}

// In UTF-8, as the CSV fields.
CalcJson SpotJson(const SpotReport& report, const CalcSession& session) {
  const DxSpot& spot = *report.spot;
  CalcJson json = {{"time", TimeText(spot)},
                   {"hour", spot.hour},
                   {"minute", spot.minute},
                   {"frequencyKhz", spot.frequencyKhz},
                   {"band", report.band != nullptr ? report.band->name : ""},
                   {"call", spot.dxCall},
                   {"spotter", spot.spotter},
                   {"comment", spot.comment},
                   {"status", HasEntity(report) ? "found" : "no entity"}};
  if (!spot.locator.empty()) json["locator"] = spot.locator;
  if (HasEntity(report)) {
    const CtyValues& values = report.resolution.values;
    json["entity"] = Cp437ToUtf8(report.resolution.entity->name);
    json["prefix"] = Cp437ToUtf8(report.resolution.entity->prefix);
    json["continent"] = Cp437ToUtf8(values.continent);
    json["cqZone"] = values.cqZone;
    json["ituZone"] = values.ituZone;
    json["shortPath"] = PathJson(report.path.shortBearing, report.path.shortDistance, session);
    json["muf"] = report.muf;
    json["open"] = report.open;
    if (report.signal) {
      json["mode"] = StationModeName(report.signal->mode);
      json["rel"] = report.signal->figures.hasMode
                        ? CalcJson(std::nearbyint(report.signal->figures.reliability * 100) / 100)
                        : CalcJson(nullptr);
    }
    if (report.needed) json["needed"] = *report.needed;
  }
  return json;
}

// The lines of stdin, one at a time. Whenever no whole line is in hand the output is flushed
// before the wait for more, so a spot is out before the next line is read; while whole lines
// are already there (a file, a burst from the cluster) they are written together.
class SpotLineSource {
 public:
  SpotLineSource(std::istream* in, std::ostream& out) : in_(in), out_(out) {}

  bool Next(std::string& line) {
    for (;;) {
      const std::size_t end = buffer_.find('\n', start_);
      if (end != std::string::npos || buffer_.size() - start_ > kLongestHeld || (ended_ && start_ < buffer_.size())) {
        const std::size_t stop = end != std::string::npos ? end : buffer_.size();
        line.assign(buffer_, start_, stop - start_);
        start_ = end != std::string::npos ? end + 1 : buffer_.size();
        return true;
      }
      buffer_.erase(0, start_);
      start_ = 0;
      if (ended_ || in_ == nullptr) return false;
      out_.flush();
      const int first = in_->get();  // waits for the cluster
      if (first == std::char_traits<char>::eof()) {
        ended_ = true;
        continue;
      }
      buffer_ += static_cast<char>(first);
      char chunk[4096];
      for (std::streamsize got; (got = in_->readsome(chunk, sizeof chunk)) > 0;) {
        buffer_.append(chunk, static_cast<std::size_t>(got));
      }
    }
  }

 private:
  // A "line" without a line end is cut here: far beyond any spot, it is not one.
  static constexpr std::size_t kLongestHeld = std::size_t{1} << 20;
  std::istream* in_;
  std::ostream& out_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool ended_ = false;
};

SpotsContext MakeContext(const SpotsArguments& arguments, const CalcSession& session) {
  SpotsContext context;
  context.forecast = {ReadModel("--model", arguments.model), session.today.year};
  if (!arguments.bands.empty()) context.bands = ReadBandList("--band", arguments.bands);
  if (arguments.neededOnly && arguments.neededLog.empty()) throw InputError("--only-needed: give --needed LOG.adi too");
  context.station = ReadStationChoice(*arguments.station);
  context.openOnly = arguments.openOnly;
  context.neededOnly = arguments.neededOnly;
  context.sunspotNumber = ChooseSolarActivity(arguments.flux, arguments.sunspots, session).sunspotNumber;
  context.month = session.today.month;
  context.dayOfYear = float(DayOfYear(session.today.year, session.today.month, session.today.day));
  context.home = ReadHomeStation(kHomeLocation, session);
  CountryFile(session);  // read once, before the first line, so that its warnings come first
  if (!arguments.neededLog.empty()) context.log = ReadLogSummary(arguments.neededLog, LogChoice{}, session);
  return context;
}

void RunSpots(const SpotsArguments& arguments, const CalcSession& session) {
  SpotsContext context = MakeContext(arguments, session);
  const CallTable& table = CountryFile(session);
  std::ostream& out = *session.out;
  if (session.Form() == OutputForm::kCsv) WriteUtf8CsvRow(out, CsvHeader());
  std::vector<std::pair<std::string, int>> skipped;
  int skippedCount = 0;
  SpotLineSource source(session.in, out);
  for (std::string line; source.Next(line);) {
    const SpotLineReading reading = ReadSpotLine(line);
    if (reading.kind == SpotLineKind::kSpot) {
      const SpotReport report = JudgeSpot(reading.spot, table, context);
      if (Kept(report, context)) {
        switch (session.Form()) {
          case OutputForm::kText: out << SpotTextLine(report) << '\n'; break;
          case OutputForm::kCsv: WriteUtf8CsvRow(out, CsvFields(report)); break;
          case OutputForm::kJson: WriteUtf8JsonLine(out, SpotJson(report, session)); break;
        }
      }
    } else {
      if (reading.kind != SpotLineKind::kOtherLine) {
        ++skippedCount;
        const std::string reason = SkippedSpotReason(reading.kind);
        auto counted =
            std::find_if(skipped.begin(), skipped.end(), [&](const auto& item) { return item.first == reason; });
        if (counted == skipped.end()) {
          skipped.emplace_back(reason, 1);
        } else {
          ++counted->second;
        }
      }
      if (session.Form() == OutputForm::kText) out << WithoutControlCharacters(line) << '\n';
    }
  }
  out.flush();
  if (skippedCount > 0) {
    std::string text = std::to_string(skippedCount) + " spot lines skipped";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
      text += (i == 0 ? ": " : ", ") + std::to_string(skipped[i].second) + " " + skipped[i].first;
    }
    WriteDiagnosticLine(session, "tarvolin-calc: " + text);
  }
}

}  // namespace

void AddSpotsCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<SpotsArguments>();
  CLI::App* command = app.add_subcommand(
      "spots", "DX-cluster spots from stdin, each with its entity, path from home, band and open or closed");
  command->add_option("--model", arguments->model,
                      "Forecast model: itu (CCIR maps, ITU-R basic MUF and signal, the default) or classic (the "
                      "program's own formulas)");
  command->add_option("--flux", arguments->flux, kFluxHelp);
  command->add_option("--ssn", arguments->sunspots, kSsnHelp);
  command->add_option("--band", arguments->bands, "Keep only spots on these bands: 20m,15m");
  command->add_flag("--open", arguments->openOnly, "Keep only spots on open paths");
  AddStationOptions(*command, arguments->station);
  command->add_option("--needed", arguments->neededLog, "Mark the spots of entities this ADIF log has not worked");
  command->add_flag("--only-needed", arguments->neededOnly, "With --needed: keep only those spots");
  command->footer(
      "Reads lines such as \"DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z\" (a locator may follow the time) and\n"
      "writes each spot before the next line is read. By the itu model (the default) a path is open when\n"
      "its REL from home (Config.dat) to the DX station's entity at the spot's UTC hour, today, reaches\n"
      "--reliability for the spot's mode (CW, SSB or digital from the comment, else the band plan's segment),\n"
      "and REL is printed beside it; by --model classic when the frequency is below the forecast MUF.\n"
      "Text passes other lines through; --csv and --json (one object a line) leave them out. Spot lines that\n"
      "are too long, hold control characters or a frequency outside 1.8 ... 300 MHz are skipped and counted\n"
      "on stderr at the end.\n"
      "  telnet cluster.example 7300 | tarvolin-calc spots --open --band 20m,15m");
  command->callback([arguments, &session] { RunSpots(*arguments, session); });
}
