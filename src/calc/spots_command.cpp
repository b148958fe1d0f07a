// spots: DX-cluster lines from stdin, each spot written as it arrives with the DX station's
// entity, the path from home, the band and whether the path is open at the spot's hour (the
// core's SpotPathJudge); here the options, the filters and the output.
#include <algorithm>
#include <memory>
#include <optional>

#include "base/calendar.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/call_lookup.h"
#include "calc/dx_time.h"
#include "calc/home_station.h"
#include "calc/log_lookup.h"
#include "calc/solar_store.h"
#include "calc/spot_line_source.h"
#include "calc/spot_report.h"
#include "calc/station_arguments.h"
#include "cluster/cluster_solar_line.h"
#include "cluster/spot_line.h"
#include "logbook/band_slots.h"
#include "prefixdb/dxcc_numbers.h"
#include "propagation/band_plan.h"
#include "propagation/spot_path_judge.h"
#include "sun/zone_rule_text.h"

namespace {

// The texts stay as typed until MakeContext reads them; an empty one means the option was not
// given.
struct SpotsArguments {
  std::string model = "itu";
  std::string flux;
  std::string sunspots;
  std::string bands;
  std::string neededLog;
  bool openOnly = false;
  bool neededOnly = false;
  bool keepSolar = false;
  std::shared_ptr<StationArguments> station = std::make_shared<StationArguments>();
};

// What the spots are judged and kept by, fixed before the first line is read.
struct SpotsContext {
  // Optional because it can be built only when all conditions are known. JudgeSpot uses it without
  // a test, so a context must come from MakeContext.
  std::optional<SpotPathJudge> judge;
  // Empty means no band filter.
  std::vector<const AmateurBandEdges*> bands;
  std::optional<LogSummary> log;
  bool openOnly = false;
  bool neededOnly = false;
  const CalcSession* session = nullptr;  // for the local times
};

// Fills the report step by step: band, entity, path, log, local time. The report keeps a pointer
// to the spot, which must live as long as the report is used.
SpotReport JudgeSpot(const DxSpot& spot, const CallTable& table, SpotsContext& context) {
  SpotReport report;
  report.spot = &spot;
  report.band = BandOfFrequency(spot.frequencyKhz);
  // Text that is no call sign is not looked up and keeps the resolution it started with.
  if (IsCallSignText(spot.dxCall)) report.resolution = ResolveCall(table, spot.dxCall);
  // The band is already set, so the band filter still works for such a spot. The rest keeps its
  // defaults: open is false and needed is empty.
  if (!HasEntity(report)) return report;
  const CtyValues& values = report.resolution.values;
  SpotPathVerdict verdict =
      context.judge->Judge(values.latitude, values.longitude, spot.hour, spot.frequencyKhz, spot.comment);
  report.path = PathFigures(verdict.path.distance, verdict.path.bearing);
  report.muf = verdict.muf;
  report.open = verdict.open;
  report.signal = std::move(verdict.signal);
  // The entity's position in the table, from its address: a pointer to the third entry gives 2.
  // This holds only while the entity points into this table's own array, and the log's lists must
  // be in the same order, since the number is their index as well.
  const auto entity = static_cast<std::size_t>(report.resolution.entity - table.entities.data());
  if (context.log) {
    report.needed = !context.log->worked[entity];
    report.news = NewsOfSpot(context.log->slots[entity], report.band, ModeGroupOfSpot(spot.comment, spot.frequencyKhz));
  }
  report.dxcc = DxccOfEntityPrefix(report.resolution.entity->prefix);
  // The DX's clock at the spot's own time, of today (UTC).
  const std::int64_t spotSeconds =
      DaysFromCivil(context.session->today.year, context.session->today.month, context.session->today.day) * 86400 +
      spot.hour * 3600 + spot.minute * 60;
  // The seconds are those of today's date at the spot's hour and minute: 1234Z lies 45240 s after
  // midnight UTC. The call goes along for its call area, as an entity can span several.
  report.localTime =
      EntityLocalTime(*context.session, values, CallAreaDegrees(report.resolution, spot.dxCall), spotSeconds);
  return report;
}

// The filters add up: a spot has to pass every one that is switched on.
bool Kept(const SpotReport& report, const SpotsContext& context) {
  // Bands are compared by address, so ReadBandList and BandOfFrequency must give pointers to the
  // same entries.
  if (!context.bands.empty() &&
      std::find(context.bands.begin(), context.bands.end(), report.band) == context.bands.end()) {
    return false;
  }
  // This also drops spots without an entity, whose open was never set.
  if (context.openOnly && !report.open) return false;
  if (context.neededOnly && !(report.needed && *report.needed)) return false;
  return true;
}

// Everything that can be wrong with the options, the home station, the solar data or the log
// throws here, before a line of stdin is read or a CSV header is written.
SpotsContext MakeContext(const SpotsArguments& arguments, const CalcSession& session) {
  SpotConditions conditions;
  conditions.forecast = {ReadModel("--model", arguments.model), session.today.year};
  SpotsContext context;
  context.session = &session;
  if (!arguments.bands.empty()) context.bands = ReadBandList("--band", arguments.bands);
  if (arguments.neededOnly && arguments.neededLog.empty()) throw InputError("--only-needed: give --needed LOG.adi too");
  conditions.station = ReadStationChoice(*arguments.station);
  context.openOnly = arguments.openOnly;
  context.neededOnly = arguments.neededOnly;
  // Fixed for the whole run: a flux that --keep-solar stores later goes to Solar.dat but does not
  // change how this run judges its spots.
  conditions.sunspotNumber = ChooseSolarActivity(arguments.flux, arguments.sunspots, session).sunspotNumber;
  conditions.month = session.today.month;
  conditions.dayOfYear = float(DayOfYear(session.today.year, session.today.month, session.today.day));
  const ReportPlace home = ReadHomeStation(kHomeLocation, session);
  conditions.homeLatitude = home.latitude;
  conditions.homeLongitude = home.longitude;
  // Built after the last condition is filled in, since this is where the judge receives them.
  context.judge.emplace(conditions);
  CountryFile(session);  // read once, before the first line, so that its warnings come first
  if (!arguments.neededLog.empty()) context.log = ReadLogSummary(arguments.neededLog, LogChoice{}, session);
  return context;
}

void RunSpots(const SpotsArguments& arguments, const CalcSession& session) {
  SpotsContext context = MakeContext(arguments, session);
  const CallTable& table = CountryFile(session);
  std::ostream& out = *session.out;
  // Written before the first read, so input without any spot still gives a valid table with its
  // header.
  if (session.Form() == OutputForm::kCsv) WriteUtf8CsvRow(out, SpotCsvHeader());
  // A list rather than a map, so the reasons are reported in the order they first came up. There
  // are few of them, so the search through it is short.
  std::vector<std::pair<std::string, std::size_t>> skipped;
  std::size_t skippedCount = 0;
  const auto countSkipped = [&](const std::string& reason, std::size_t lines) {
    skippedCount += lines;
    auto counted = std::find_if(skipped.begin(), skipped.end(), [&](const auto& item) { return item.first == reason; });
    if (counted == skipped.end()) {
      skipped.emplace_back(reason, lines);
    } else {
      counted->second += lines;
    }
  };
  const SolarDate today{session.today.year, session.today.month, session.today.day};
  // Only text may show a line before its end has come; in CSV or JSON a prompt would end up in the
  // middle of the data.
  SpotLineSource source(session.in, out, session.Form() == OutputForm::kText);
  for (ClusterLine line; source.Next(line);) {
    const SpotLineReading reading = ReadSpotLine(line.text, line.cut);
    if (reading.kind == SpotLineKind::kSpot) {
      const SpotReport report = JudgeSpot(reading.spot, table, context);
      // When unshown is shorter than the line, its start is already on the screen as unfinished
      // text. The line end closes it, so that the report starts on a line of its own. It comes
      // before the filters because the start is there even when the spot is dropped.
      if (line.unshown != line.text && session.Form() == OutputForm::kText) out << '\n';  // after its shown start
      if (Kept(report, context)) {
        switch (session.Form()) {
          case OutputForm::kText: out << SpotTextLine(report, table) << '\n'; break;
          case OutputForm::kCsv: WriteUtf8CsvRow(out, SpotCsvFields(report, table)); break;
          case OutputForm::kJson: WriteUtf8JsonLine(out, SpotJson(report, table, session)); break;
        }
      }
    } else {
      // Ordinary cluster text is not counted, only lines that looked like a spot and could not be
      // used.
      if (reading.kind != SpotLineKind::kOtherLine) countSkipped(SkippedSpotReason(reading.kind), 1);
      if (arguments.keepSolar) {
        // A save that fails throws out of the loop and ends the run.
        const std::optional<SolarBulletin> solar = ReadClusterSolarLine(line.text, today);
        if (solar) KeepSolarBulletin(*solar, session);
      }
      // Only the part not yet written, so a prompt already passed on is not repeated. Skipped spot
      // lines are shown here too.
      if (session.Form() == OutputForm::kText) out << line.unshown << '\n';
    }
  }
  // Next does not hand these lines out, so the loop could not count them; they join the cut ones
  // under the same reason.
  if (source.DroppedLines() > 0) countSkipped(SkippedSpotReason(SpotLineKind::kTooLong), source.DroppedLines());
  // Flushed first, so that the count on stderr comes after the last spot on a terminal.
  out.flush();
  if (skippedCount > 0) {
    std::string text = std::to_string(skippedCount) + " spot lines skipped";
    // Puts the total first and then each reason with its own count: 3 lines of one and 2 of
    // another begin with "5 spot lines skipped".
    for (std::size_t i = 0; i < skipped.size(); ++i) {
      text += (i == 0 ? ": " : ", ") + std::to_string(skipped[i].second) + " " + skipped[i].first;
    }
    WriteDiagnosticLine(session, "tarvolin-calc: " + text);
  }
}

}  // namespace

void AddSpotsCommand(CLI::App& app, CalcSession& session) {
  // Shared with the callback, which runs after this function has returned; the station options
  // share their own part in the same way.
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
  command->add_option("--needed", arguments->neededLog,
                      "Mark what a spot adds to this ADIF log: N a new entity, B a new band of a worked one, M a new\n"
                      "mode group (CW, phone, digital) on a worked band");
  command->add_flag("--only-needed", arguments->neededOnly, "With --needed: keep only those spots");
  command->add_flag("--keep-solar", arguments->keepSolar,
                    "Keep the flux, A and K index of the cluster's WWV and WCY lines in Solar.dat");
  command->footer(
      "Reads lines such as \"DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z\" (a locator may follow the time), and\n"
      "sh/dx's \"14025.0  JA1ABC  5-Jan-2027 1234Z  CQ  <W3LPL>\", and\n"
      "writes each spot before the next line is read. By the itu model (the default) a path is open when\n"
      "its REL from home (Config.dat) to the DX station's entity at the spot's UTC hour, today, reaches\n"
      "--reliability for the spot's mode (CW, SSB or digital from the comment, else the band plan's segment),\n"
      "and REL is printed beside it; by --model classic when the frequency is below the forecast MUF.\n"
      "Text passes other lines through, and a prompt without a line end at once; --csv and --json (one object\n"
      "a line) leave them out. A BEL or tab is a blank, other control characters are left out, lines are cut\n"
      "at 160 characters. Spot lines cut for their length or with a frequency outside 135.7 kHz ... 300 MHz\n"
      "are skipped and counted on stderr at the end. --keep-solar keeps WWV and WCY lines in Solar.dat.\n"
      "  telnet cluster.example 7300 | tarvolin-calc spots --open --band 20m,15m");
  command->callback([arguments, &session] { RunSpots(*arguments, session); });
}
