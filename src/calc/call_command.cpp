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
#include "calc/dx_time.h"
#include "calc/home_station.h"
#include "calc/json_text.h"
#include "calc/kilometres.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "numtext/cp437_text.h"
#include "numtext/plain_text.h"
#include "prefixdb/country_file_choice.h"
#include "prefixdb/dxcc_numbers.h"

namespace {

struct CallArguments {
  std::vector<std::string> calls;
};

// Why a line of stdin has no entity; kResolved when it was looked up.
enum class LineFault { kResolved, kMalformed, kTooLong };

struct CallRow {
  std::string call;  // upper case; of a line too long, its start
  LineFault fault = LineFault::kResolved;
  CallResolution resolution;
};

// One line of stdin without the blanks around it, never more than kLongestCallSign + 1
// characters of it kept however long it is. False at the end of the input.
bool ReadCallLine(std::istream& in, std::string& text, bool& tooLong) {
  text.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr || in.eof()) return false;
  std::size_t blanks = 0;  // blanks after the last character kept, not yet added
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (c == ' ' || c == '\t' || c == '\r') {
      blanks += !text.empty();
      continue;
    }
    if (tooLong) continue;
    if (text.size() + blanks + 1 > kLongestCallSign) {
      tooLong = true;  // the row shows what was kept
      continue;
    }
    text.append(blanks, ' ');
    blanks = 0;
    text += static_cast<char>(c);
  }
}

// A line of stdin as its row: looked up when it is a call sign, else marked malformed or too long.
CallRow ResolveLine(const std::string& text, bool tooLong, const CalcSession& session) {
  CallRow row;
  row.call = UpperCaseText(text);
  if (tooLong) {
    row.fault = LineFault::kTooLong;
  } else if (!IsCallSignText(text)) {
    row.fault = LineFault::kMalformed;
  } else {
    row.resolution = ResolveCall(CountryFile(session), text);
  }
  return row;
}

const char* StatusText(const CallRow& row) {
  if (row.fault == LineFault::kMalformed) return "malformed";
  if (row.fault == LineFault::kTooLong) return "too long";
  switch (row.resolution.outcome) {
    case CallOutcome::kMaritimeMobile: return "maritime mobile";
    case CallOutcome::kAeronauticalMobile: return "aeronautical mobile";
    case CallOutcome::kNoEntity: return "not found";
    case CallOutcome::kEntity: break;
  }
  return "found";
}

// A row without an entity that a mobile call would explain.
bool NotFound(const CallRow& row) {
  return row.fault != LineFault::kResolved || row.resolution.outcome == CallOutcome::kNoEntity;
}

struct CallReport {
  ReportPlace place;
  DxLocalTime localTime;
  int dxcc = 0;                          // the entity's ADIF DXCC number; 0 when it has none
  std::optional<PathFigureValues> path;  // from the home station, when there is one
  std::vector<std::string> lines;        // left empty for CSV rows
};

CallReport MakeCallReport(const CallRow& row, const std::optional<ReportPlace>& home, const CalcSession& session) {
  CallReport report;
  const bool withLines = session.Form() != OutputForm::kCsv;
  if (withLines) report.lines.push_back("Call: " + row.call);
  const CallResolution& resolution = row.resolution;
  if (row.fault != LineFault::kResolved || resolution.outcome != CallOutcome::kEntity) {
    if (withLines) report.lines.push_back("Entity: none (" + std::string(StatusText(row)) + ")");
    return report;
  }
  const CtyValues& values = resolution.values;
  report.place = EntityPlace(CountryFile(session), resolution);
  report.localTime =
      EntityLocalTime(session, values, CallAreaDegrees(resolution, row.call), static_cast<std::int64_t>(session.now));
  report.dxcc = DxccOfEntityPrefix(resolution.entity->prefix);
  std::optional<BearingDistanceReport> fromHome;
  if (home) {
    fromHome = MakeBearingDistanceReport(*home, report.place, CalcDistanceUnit(session));
    report.path = fromHome->figures;
  }
  if (!withLines) return report;
  report.lines.push_back("Entity: " + report.place.name + " (" + report.place.prefix + ")");
  report.lines.push_back("Continent: " + values.continent + "   CQ Zone: " + std::to_string(values.cqZone) +
                         "   ITU Zone: " + std::to_string(values.ituZone) + "   Local Time: " +
                         LocalTimeText(report.localTime) + " (" + UtcOffsetText(report.localTime.offsetHours) + ")");
  report.lines.push_back("Position: " + LatLonLine(report.place.latitude, report.place.longitude));
  if (fromHome) {
    const std::vector<std::string> pathLines = BearingDistancePathLines(*fromHome);
    report.lines.insert(report.lines.end(), pathLines.begin(), pathLines.end());
  }
  return report;
}

std::vector<std::string> CsvHeader(const CalcSession& session) {
  std::vector<std::string> header = {"call",          "status",      "entity",       "prefix",     "dxcc",
                                     "continent",     "cq_zone",     "itu_zone",     "utc_offset", "local_time",
                                     "time_zone",     "summer_time", "latitude",     "longitude",  "longitude_east",
                                     "short_bearing", "short_miles", "long_bearing", "long_miles"};
  if (session.km) header.insert(header.end(), {"short_km", "long_km"});
  return header;
}

std::vector<std::string> CsvRow(const CallRow& row, const CallReport& report, const CalcSession& session,
                                std::size_t columns) {
  std::vector<std::string> fields = {row.call, StatusText(row)};
  const CallResolution& resolution = row.resolution;
  if (row.fault == LineFault::kResolved && resolution.outcome == CallOutcome::kEntity) {
    const CtyValues& values = resolution.values;
    fields.insert(
        fields.end(),
        {report.place.name, report.place.prefix, DxccField(report.dxcc), values.continent,
         std::to_string(values.cqZone), std::to_string(values.ituZone), FloatField(report.localTime.offsetHours),
         report.localTime.clock, report.localTime.zoneName, SummerTimeField(report.localTime),
         FloatField(LatitudeOrNaN(values.latitude)), FloatField(LongitudeOrNaN(values.longitude)),
         FloatField(EastLongitude(LongitudeOrNaN(values.longitude)))});
  }
  if (report.path) {
    const PathFigureValues& figures = *report.path;
    fields.insert(fields.end(), {FloatField(figures.shortBearing), FloatField(figures.shortDistance),
                                 FloatField(figures.longBearing), FloatField(figures.longDistance)});
    if (session.km) {
      fields.insert(fields.end(),
                    {FloatField(Kilometres(figures.shortDistance)), FloatField(Kilometres(figures.longDistance))});
    }
  }
  fields.resize(columns);
  return fields;
}

// utcOffset and localTime, with the zone they come from (null for the country file's standard
// time) and whether it is summer time there.
void WriteLocalTimeMembers(JsonText& json, const DxLocalTime& time) {
  json.Key("utcOffset").Number(time.offsetHours).Key("localTime").String(time.clock);
  if (time.fromZone) {
    json.Key("timeZone").String(time.zoneName).Key("zoneAbbreviation").String(time.abbreviation);
    json.Key("summerTime").Boolean(time.summer);
  } else {
    json.Key("timeZone").Null().Key("zoneAbbreviation").Null().Key("summerTime").Null();
  }
}

void PathMembers(JsonText& json, float bearing, float miles, const CalcSession& session) {
  json.BeginObject().Key("bearing").Number(bearing).Key("miles").Number(miles);
  if (session.km) json.Key("km").Number(Kilometres(miles));
  json.EndObject();
}

// The members of a call's entity, zones, place and paths, after its "call" and "status".
void WriteEntityMembers(JsonText& json, const CallRow& row, const CallReport& report, const CalcSession& session) {
  const CallResolution& resolution = row.resolution;
  if (row.fault == LineFault::kResolved && resolution.outcome == CallOutcome::kEntity) {
    const CtyValues& values = resolution.values;
    json.Key("entity").String(report.place.name).Key("prefix").String(report.place.prefix);
    json.Key("ctyPrefix").String(resolution.entity->prefix);
    if (report.dxcc > 0) {
      json.Key("dxcc").Integer(report.dxcc);
    } else {
      json.Key("dxcc").Null();
    }
    json.Key("matched").String(resolution.matched).Key("continent").String(values.continent);
    json.Key("cqZone").Integer(values.cqZone).Key("ituZone").Integer(values.ituZone);
    WriteLocalTimeMembers(json, report.localTime);
    json.Key("place").BeginObject();
    PlaceMembers(json, report.place);
    json.EndObject();
  }
  if (report.path) {
    const PathFigureValues& figures = *report.path;
    PathMembers(json.Key("shortPath"), figures.shortBearing, figures.shortDistance, session);
    PathMembers(json.Key("longPath"), figures.longBearing, figures.longDistance, session);
  }
}

// The lines of a report after its first, "Call: ...", as the values of a JSON array.
void WriteLaterLines(JsonText& json, const CallReport& report) {
  for (std::size_t i = 1; i < report.lines.size(); ++i) json.String(report.lines[i]);
}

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
    header_ = CsvHeader(session);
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
      case OutputForm::kCsv: WriteCsvRow(out, CsvRow(row, report, session_, header_.size())); break;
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
