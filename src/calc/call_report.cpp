/*
 * Turns a resolved call row into report lines, CSV fields or JSON members. MakeCallReport comes
 * first and gathers place, clock, DXCC number and paths into a CallReport; the CSV and JSON
 * writers then take that report together with the same row. Both writers repeat its test for an
 * entity, because a row without one leaves the report's place and clock at their defaults. The
 * path is set just for a row with an entity and a home station.
 */
#include "calc/call_report.h"

#include "calc/calc_output.h"
#include "calc/call_lookup.h"
#include "calc/kilometres.h"
#include "geo/bearing_distance_report.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "prefixdb/dxcc_numbers.h"

namespace {

// utcOffset and localTime, with the zone they come from (null for the country file's standard
// time) and whether it is summer time there.
void WriteLocalTimeMembers(JsonText& json, const DxLocalTime& time) {
  json.Key("utcOffset").Number(time.offsetHours).Key("localTime").String(time.clock);
  if (time.fromZone) {
    json.Key("timeZone").String(time.zoneName).Key("zoneAbbreviation").String(time.abbreviation);
    json.Key("summerTime").Boolean(time.summer);
  } else {
    // The three keys are written as null rather than left out, so the object has the same members
    // with or without a zone.
    json.Key("timeZone").Null().Key("zoneAbbreviation").Null().Key("summerTime").Null();
  }
}

void PathMembers(JsonText& json, float bearing, float miles, const CalcSession& session) {
  json.BeginObject().Key("bearing").Number(bearing).Key("miles").Number(miles);
  if (session.km) json.Key("km").Number(Kilometres(miles));
  json.EndObject();
}

}  // namespace

CallReport MakeCallReport(const CallRow& row, const std::optional<ReportPlace>& home, const CalcSession& session) {
  CallReport report;
  const bool withLines = session.Form() != OutputForm::kCsv;
  // This has to stay the first line, since WriteLaterLines skips index 0.
  if (withLines) report.lines.push_back("Call: " + row.call);
  const CallResolution& resolution = row.resolution;
  // Past this test resolution.entity is followed, so faulty, mobile and unknown calls must leave
  // here. They also leave with no path, which keeps path figures out of their CSV and JSON.
  if (row.fault != LineFault::kResolved || resolution.outcome != CallOutcome::kEntity) {
    if (withLines) report.lines.push_back("Entity: none (" + std::string(StatusText(row)) + ")");
    return report;
  }
  const CtyValues& values = resolution.values;
  report.place = EntityPlace(CountryFile(session), resolution);
  report.localTime =
      EntityLocalTime(session, values, CallAreaDegrees(resolution, row.call), static_cast<std::int64_t>(session.now));
  // The number is looked up by the country file's own spelling of the prefix, not by the stored
  // one in place.prefix.
  report.dxcc = DxccOfEntityPrefix(resolution.entity->prefix);
  std::optional<BearingDistanceReport> fromHome;
  if (home) {
    // The figures go into the report before the CSV return below, as CSV rows need them too; the
    // whole fromHome is kept for the text lines.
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

std::vector<std::string> CallCsvHeader(const CalcSession& session) {
  // The order must match the one in which CallCsvRow adds its fields: 2 for the call and status,
  // 13 for the entity and 4 for the paths make 19 columns, or 21 with the kilometres.
  std::vector<std::string> header = {"call",          "status",      "entity",       "prefix",     "dxcc",
                                     "continent",     "cq_zone",     "itu_zone",     "utc_offset", "local_time",
                                     "time_zone",     "summer_time", "latitude",     "longitude",  "longitude_east",
                                     "short_bearing", "short_miles", "long_bearing", "long_miles"};
  if (session.km) header.insert(header.end(), {"short_km", "long_km"});
  return header;
}

std::vector<std::string> CallCsvRow(const CallRow& row, const CallReport& report, const CalcSession& session,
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
  // A path implies an entity, so 15 fields are already in place and the figures land under
  // short_bearing and the columns after it.
  if (report.path) {
    const PathFigureValues& figures = *report.path;
    fields.insert(fields.end(), {FloatField(figures.shortBearing), FloatField(figures.shortDistance),
                                 FloatField(figures.longBearing), FloatField(figures.longDistance)});
    if (session.km) {
      fields.insert(fields.end(),
                    {FloatField(Kilometres(figures.shortDistance)), FloatField(Kilometres(figures.longDistance))});
    }
  }
  // Pads short rows with empty fields: a call not found has 2 fields and grows to 19, or to 21
  // under --km. The columns passed must be the header's size, as a smaller number would cut fields
  // off.
  fields.resize(columns);
  return fields;
}

// The members of a call's entity, zones, place and paths, after its "call" and "status".
void WriteEntityMembers(JsonText& json, const CallRow& row, const CallReport& report, const CalcSession& session) {
  // Writes into an object the caller has opened and leaves it open. For a row without an entity
  // nothing is added.
  const CallResolution& resolution = row.resolution;
  if (row.fault == LineFault::kResolved && resolution.outcome == CallOutcome::kEntity) {
    const CtyValues& values = resolution.values;
    json.Key("entity").String(report.place.name).Key("prefix").String(report.place.prefix);
    // The prefix as the country file spells it, such as "3Y/b", beside the stored form "3YB" under
    // "prefix".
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
  // Starting at 1 also covers a report without lines, as a CSV row has: the loop then does not
  // run.
  for (std::size_t i = 1; i < report.lines.size(); ++i) json.String(report.lines[i]);
}
