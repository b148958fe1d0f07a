// call CALL... (or "-": one call a line from stdin): each call's entity, zones, UTC offset and
// place from the country file, and the short and long path to it from the home station.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <istream>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/text.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/call_lookup.h"
#include "calc/call_report.h"
#include "calc/call_rows.h"
#include "calc/dx_time.h"
#include "calc/home_station.h"
#include "calc/json_text.h"
#include "calc/kilometres.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "numtext/cp437_text.h"
#include "numtext/plain_text.h"
#include "prefixdb/country_file_choice.h"

namespace {

struct CallArguments {
  std::vector<std::string> calls;
};

// What a found call shows apart from the call itself, made once for each alias that decides:
// calls of one entity come again and again in a log.
struct EntityShown {
  CallReport report;        // its first line "Call: " + the call
  std::string jsonMembers;  // from the comma before "entity" to the end of "longPath"
  std::string jsonLines;    // the lines after the first, each after its comma
};

// The rows of the calls on the command line, every one looked up before anything is written:
// a call without an entity stops the command (InputError).
std::vector<CallRow> ResolveArguments(const CallArguments& arguments, const CalcSession& session) {
  std::vector<CallRow> rows;
  for (const std::string& call : arguments.calls) {
    if (call != "-") rows.push_back({UpperCaseText(call), LineFault::kResolved, LookUpCall("CALL", call, session)});
  }
  return rows;
}

// Writes each row as it comes, in the session's form. With stdin the JSON form is JSON Lines,
// one object a line, so that no document has to be held whole; without, one document
// {"home": ..., "calls": [...]} with a call a line.
class CallWriter {
 public:
  CallWriter(const CalcSession& session, bool streaming) : session_(session), streaming_(streaming) {
    if (HasHomeStation(session)) home_ = ReadHomeStation(kHomeLocation, session);
    header_ = CallCsvHeader(session);
    if (session.Form() == OutputForm::kCsv) WriteCsvRow(*session.out, header_);
    if (session.Form() == OutputForm::kJson && !streaming_) {
      json_.BeginObject();
      if (home_) {
        json_.Key("home").BeginObject();
        PlaceMembers(json_, *home_);
        json_.EndObject();
      }
      json_.Key("calls");
      *session.out << json_.Text() << '[';  // each call follows on a line of its own
    }
  }

  void Write(const CallRow& row) {
    const EntityShown& shown = Shown(row);
    const CallReport& report = shown.report;
    std::ostream& out = *session_.out;
    switch (session_.Form()) {
      case OutputForm::kText:
        if (written_ > 0) out << '\n';
        WriteLines(out, report.lines);
        break;
      case OutputForm::kCsv: WriteCsvRow(out, CallCsvRow(row, report, session_, header_.size())); break;
      case OutputForm::kJson:
        json_.Clear();
        json_.BeginObject().Key("call").String(row.call).Key("status").String(StatusText(row));
        json_.Continue();
        line_ = json_.Text();
        line_ += shown.jsonMembers;
        json_.Clear();
        json_.Key("lines").BeginArray().String(report.lines.front());
        line_ += ',';
        line_ += json_.Text();
        line_ += shown.jsonLines;
        line_ += "]}";
        if (!streaming_) out << (written_ == 0 ? "\n" : ",\n");
        out << line_;
        if (streaming_) out << '\n';
        break;
    }
    ++written_;
  }

  // The end of the output: the text's line on the country file, the JSON document's end with
  // the country file of the calls on the command line alone.
  void Finish() {
    const std::string version = CountryFileVersionText(session_.countryFileVersion);
    if (session_.Form() == OutputForm::kText && session_.callTable) {
      *session_.out << "\nCountry file: " << DiagnosticLineText(CountryFilePath(session_)) << " (" << version << ")\n";
    }
    if (session_.Form() == OutputForm::kJson && !streaming_) {
      JsonText json;
      json.Continue().Key("countryFile").BeginObject().Key("path").String(CountryFilePath(session_));
      if (session_.countryFileVersion) {
        json.Key("version").String(version.substr(3));
      } else {
        json.Key("version").Null();
      }
      json.EndObject();
      *session_.out << "\n]" << json.Text() << "}\n";
    }
  }

 private:
  // The shown parts of the row: those of its alias made once and kept, "Call: " put first.
  const EntityShown& Shown(const CallRow& row) {
    const bool found = row.fault == LineFault::kResolved && row.resolution.outcome == CallOutcome::kEntity;
    EntityShown* shown = &single_;
    if (found) {
      // Calls of one alias share their report unless their call areas tell different zones.
      std::string key = row.resolution.matched;
      if (const auto area = CallAreaDegrees(row.resolution, row.call)) key += "|" + FloatField(area->second);
      if (const auto kept = kept_.find(key); kept != kept_.end()) {
        kept->second.report.lines.front() = "Call: " + row.call;
        return kept->second;
      }
      if (kept_.size() >= kEntitiesKept) kept_.clear();  // a hostile file of countless aliases
      shown = &kept_[key];
    }
    shown->report = MakeCallReport(row, home_, session_);
    if (session_.Form() == OutputForm::kJson) {
      JsonText json;
      WriteEntityMembers(json.Continue(), row, shown->report, session_);
      shown->jsonMembers = json.Text();
      json.Clear();
      WriteLaterLines(json.Continue(), shown->report);
      shown->jsonLines = json.Text();
    }
    if (shown->report.lines.empty()) shown->report.lines.push_back("Call: " + row.call);
    return *shown;
  }

  static constexpr std::size_t kEntitiesKept = 4096;
  const CalcSession& session_;
  bool streaming_;
  std::unordered_map<std::string, EntityShown> kept_;  // by the alias that decided
  EntityShown single_;                                 // a row without an entity
  std::string line_;
  std::optional<ReportPlace> home_;
  std::vector<std::string> header_;
  JsonText json_;
  std::size_t written_ = 0;
};

void RunCall(const CallArguments& arguments, const CalcSession& session) {
  const std::vector<CallRow> rows = ResolveArguments(arguments, session);
  const bool fromStdin = std::find(arguments.calls.begin(), arguments.calls.end(), "-") != arguments.calls.end();
  if (fromStdin) CountryFile(session);  // a country file that cannot be read stops the command first
  CallWriter writer(session, fromStdin);
  std::size_t next = 0;
  std::size_t lines = 0, notFound = 0;
  for (const std::string& call : arguments.calls) {
    if (call != "-") {
      writer.Write(rows[next++]);
      continue;
    }
    if (session.in == nullptr) continue;
    std::string text;
    bool tooLong = false;
    while (ReadCallLine(*session.in, text, tooLong)) {
      if (text.empty()) continue;
      const CallRow row = ResolveLine(text, tooLong, session);
      ++lines;
      notFound += NotFound(row);
      writer.Write(row);
    }
  }
  writer.Finish();
  session.out->flush();
  if (notFound > 0) {
    throw PartlyNotFound("call: " + std::to_string(notFound) + " of " + std::to_string(lines) +
                         " calls from stdin not found (no entity, malformed or longer than " +
                         std::to_string(kLongestCallSign) + " characters)");
  }
}

}  // namespace

void AddCallCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<CallArguments>();
  CLI::App* command = app.add_subcommand(
      "call", "Entity, zones, UTC offset and place of call signs (cty.dat), and the paths to them from home");
  command->add_option("CALL", arguments->calls, "Call signs in any letter case; - reads one call a line from stdin")
      ->required();
  command->footer(
      "The entity comes from the country file of --cty: an exact call first, then the longest prefix; in a call\n"
      "with \"/\" the part that names a place decides (K1ABC/VP9 and VP9/K1ABC are Bermuda). The suffixes /P /M /A\n"
      "/B /J /R /QRP /QRPP /LH change nothing; a single digit is a call area (W1ABC/4 stays United States);\n"
      "/MM and /AM have no entity. Local Time is the entity's clock now, UTC plus its offset (utc_offset, in\n"
      "hours). The short and long path start at the home station of Config.dat (--config) and are left out\n"
      "without one. A call is at most 32 characters.\n"
      "With -, every line of stdin gets its row as it is read, with the status \"not found\", \"malformed\" or\n"
      "\"too long\" when it has no entity; --json then writes JSON Lines (one object a line). The count of\n"
      "the calls not found goes to stderr, and the exit status is 3 when there were any.");
  command->callback([arguments, &session] { RunCall(*arguments, session); });
}
