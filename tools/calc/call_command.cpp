// call CALL... (or "-": one call a line from stdin): each call's entity, zones, UTC offset and
// place from the country file, and the short and long path to it from the home station.
#include <cctype>
#include <memory>
#include <optional>

#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_output.h"
#include "tools/calc/calc_values.h"
#include "tools/calc/call_lookup.h"
#include "tools/calc/home_station.h"
#include "tools/calc/kilometres.h"
#include "ui/field_editor.h"

namespace {

struct CallArguments {
  std::vector<std::string> calls;
};

struct CallRow {
  std::string call;  // upper case
  CallResolution resolution;
};

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Every call of the arguments and of stdin for "-", resolved before anything is written.
std::vector<CallRow> ResolveAll(const CallArguments& arguments, const CalcSession& session) {
  std::vector<CallRow> rows;
  const auto add = [&](const std::string& argument, const std::string& call) {
    rows.push_back({UpperCase(call), LookUpCall(argument, call, session)});
  };
  for (const std::string& call : arguments.calls) {
    if (call != "-") {
      add("CALL", call);
      continue;
    }
    int lineNumber = 0;
    if (session.in == nullptr) continue;
    for (std::string line; std::getline(*session.in, line);) {
      ++lineNumber;
      const std::size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos) continue;
      add("stdin line " + std::to_string(lineNumber), line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
  }
  return rows;
}

const char* StatusText(CallOutcome outcome) {
  switch (outcome) {
    case CallOutcome::kMaritimeMobile: return "maritime mobile";
    case CallOutcome::kAeronauticalMobile: return "aeronautical mobile";
    case CallOutcome::kEntity:
    case CallOutcome::kNoEntity: break;
  }
  return "found";
}

// Local time minus UTC in hours; the country file holds it the other way round (west positive).
float LocalOffset(const CtyValues& values) { return values.utcOffset == 0 ? 0.0f : -values.utcOffset; }

std::string LocalTimeText(const CtyValues& values) {
  const float offset = LocalOffset(values);
  return "UTC" + std::string(offset < 0 ? "" : "+") + FloatField(offset);
}

struct CallReport {
  ReportPlace place;
  std::optional<PathFigureValues> path;  // from the home station, when there is one
  std::vector<std::string> lines;        // left empty for CSV rows
};

CallReport MakeCallReport(const CallRow& row, const std::optional<ReportPlace>& home, const CalcSession& session) {
  CallReport report;
  const bool withLines = session.Form() != OutputForm::kCsv;
  if (withLines) report.lines.push_back("Call: " + row.call);
  const CallResolution& resolution = row.resolution;
  if (resolution.outcome != CallOutcome::kEntity) {
    if (withLines) report.lines.push_back("Entity: none (" + std::string(StatusText(resolution.outcome)) + ")");
    return report;
  }
  const CtyValues& values = resolution.values;
  report.place = EntityPlace(resolution);
  if (home) {
    const GreatCirclePath path = GreatCircle(home->latitude, report.place.latitude, home->longitude, report.place.longitude);
    report.path = PathFigures(path.distance, path.bearing);
  }
  if (!withLines) return report;
  report.lines.push_back("Entity: " + report.place.name + " (" + report.place.prefix + ")");
  report.lines.push_back("Continent: " + values.continent + "   CQ Zone: " + std::to_string(values.cqZone) +
                         "   ITU Zone: " + std::to_string(values.ituZone) + "   Local Time: " + LocalTimeText(values));
  report.lines.push_back("Position: " + LatLonLine(report.place.latitude, report.place.longitude));
  if (home) {
    const BearingDistanceReport path = MakeBearingDistanceReport(*home, report.place);
    report.lines.insert(report.lines.end(), {path.shortBearingLine, WithKilometres(path.shortDistanceLine, session),
                                             path.longBearingLine, WithKilometres(path.longDistanceLine, session)});
  }
  return report;
}

std::vector<std::string> CsvHeader(const CalcSession& session) {
  std::vector<std::string> header = {"call",      "status",   "entity",        "prefix",      "continent",
                                     "cq_zone",   "itu_zone", "utc_offset",    "latitude",    "longitude",
                                     "short_bearing", "short_miles", "long_bearing", "long_miles"};
  if (session.km) header.insert(header.end(), {"short_km", "long_km"});
  return header;
}

std::vector<std::string> CsvRow(const CallRow& row, const CallReport& report, const CalcSession& session,
                                std::size_t columns) {
  std::vector<std::string> fields = {row.call, StatusText(row.resolution.outcome)};
  const CallResolution& resolution = row.resolution;
  if (resolution.outcome == CallOutcome::kEntity) {
    const CtyValues& values = resolution.values;
    fields.insert(fields.end(), {report.place.name, report.place.prefix, values.continent,
                                 std::to_string(values.cqZone), std::to_string(values.ituZone),
                                 FloatField(LocalOffset(values)), FloatField(LatitudeOrNaN(values.latitude)),
                                 FloatField(LongitudeOrNaN(values.longitude))});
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

CalcJson CallJson(const CallRow& row, const CallReport& report, const CalcSession& session) {
  const CallResolution& resolution = row.resolution;
  CalcJson json = {{"call", row.call}, {"status", StatusText(resolution.outcome)}};
  if (resolution.outcome == CallOutcome::kEntity) {
    const CtyValues& values = resolution.values;
    json["entity"] = report.place.name;
    json["prefix"] = report.place.prefix;
    json["matched"] = resolution.matched;
    json["continent"] = values.continent;
    json["cqZone"] = values.cqZone;
    json["ituZone"] = values.ituZone;
    json["utcOffset"] = LocalOffset(values);
    json["place"] = PlaceJson(report.place);
  }
  if (report.path) {
    const PathFigureValues& figures = *report.path;
    json["shortPath"] = PathJson(figures.shortBearing, figures.shortDistance, session);
    json["longPath"] = PathJson(figures.longBearing, figures.longDistance, session);
  }
  json["lines"] = report.lines;
  return json;
}

void RunCall(const CallArguments& arguments, const CalcSession& session) {
  const std::vector<CallRow> rows = ResolveAll(arguments, session);
  std::optional<ReportPlace> home;
  if (HasHomeStation(session)) home = ReadHomeStation(kHomeLocation, session);

  std::ostream& out = *session.out;
  CalcJson calls = CalcJson::array();
  const std::vector<std::string> header = CsvHeader(session);
  if (session.Form() == OutputForm::kCsv) WriteCsvRow(out, header);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CallReport report = MakeCallReport(rows[i], home, session);
    switch (session.Form()) {
      case OutputForm::kText:
        if (i > 0) out << '\n';
        WriteLines(out, report.lines);
        break;
      case OutputForm::kCsv:
        WriteCsvRow(out, CsvRow(rows[i], report, session, header.size()));
        break;
      case OutputForm::kJson:
        calls.push_back(CallJson(rows[i], report, session));
        break;
    }
  }
  if (session.Form() == OutputForm::kJson) {
    CalcJson document;
    if (home) document["home"] = PlaceJson(*home);
    document["calls"] = calls;
    WriteJson(out, document);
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
      "/MM and /AM have no entity. Local Time is UTC plus the entity's offset (utc_offset, in hours). The short\n"
      "and long path start at the home station of Config.dat (--config) and are left out without one.");
  command->callback([arguments, &session] { RunCall(*arguments, session); });
}
