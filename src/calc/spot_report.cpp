/*
 * Turns one judged spot into a text line, a row of CSV fields or a JSON object. All three take the
 * same SpotReport and first ask HasEntity, because without an entity the path, the MUF and the
 * local time were not worked out and are left out or left empty. Names from the country file pass
 * through Cp437ToUtf8 on the way, while the spot's own texts go out as they are. The CSV header
 * and the fields are two separate lists that have to stay in step.
 */
#include "calc/spot_report.h"

#include <cmath>
#include <cstdio>

#include "calc/calc_output.h"
#include "calc/dx_time.h"
#include "calc/kilometres.h"
#include "numtext/cp437_text.h"
#include "numtext/number_text.h"

namespace {

// Rounds to two decimals first: a reliability of 0.724 gives 72 and then 0.72.
std::string RelText(const SpotSignal& signal) {
  return signal.figures.hasMode ? NumberText(std::nearbyint(signal.figures.reliability * 100) / 100) : "---";
}

// The % 100 keeps each part to two digits, so 1234Z and its terminator need 6 of the 8 bytes and
// even two negative parts would still fit.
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

// The call in its column of 12: a longer one is cut to 11 characters and a "+".
std::string CallColumn(const std::string& call) {
  constexpr std::size_t kWidth = 12;
  return call.size() <= kWidth ? call : call.substr(0, kWidth - 1) + "+";
}

}  // namespace

// The guard for resolution.entity: the functions below follow that pointer only after this has
// said true.
bool HasEntity(const SpotReport& report) { return report.resolution.outcome == CallOutcome::kEntity; }

std::string SpotTextLine(const SpotReport& report, const CallTable& table) {
  const DxSpot& spot = *report.spot;
  // A frequency outside the band plan has a null band; the empty string keeps the column, where %s
  // could not take a null pointer.
  const char* band = report.band != nullptr ? report.band->name : "";
  // snprintf cuts a line that would be longer than this, as a long comment could make it.
  char line[1024];
  if (!HasEntity(report)) {
    std::snprintf(line, sizeof line, "%s  %9s  %-5s  %-12s  ---  no entity  %s", TimeText(spot).c_str(),
                  spot.frequencyText.c_str(), band, CallColumn(spot.dxCall).c_str(), spot.comment.c_str());
  } else {
    const CtyValues& values = report.resolution.values;
    // Three cases: nothing without a log to compare with, "worked" when the spot adds nothing to
    // it, else the mark of what is new.
    const std::string needed = !report.needed                         ? ""
                               : report.news == SpotNews::kNothingNew ? "  worked"
                                                                      : std::string("  ") + SpotNewsMark(report.news);
    std::snprintf(line, sizeof line, "%s  %9s  %-5s  %-12s  %-10s  %3.0f deg  %6s mi  %-2s %2d %2d  %s (%s)%s  %s",
                  TimeText(spot).c_str(), spot.frequencyText.c_str(), band, CallColumn(spot.dxCall).c_str(),
                  OpenText(report).c_str(), double(report.path.shortBearing),
                  PatternNumber("#####,", report.path.shortDistance).c_str(), Cp437ToUtf8(values.continent).c_str(),
                  values.cqZone % 100, values.ituZone % 100, Cp437ToUtf8(report.resolution.entity->name).c_str(),
                  Cp437ToUtf8(StoredPrefix(table, *report.resolution.entity)).c_str(), needed.c_str(),
                  spot.comment.c_str());
  }
  // An empty comment leaves the blanks that stand before it in the format, and these are taken off
  // below.
  std::string text = line;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// 25 names, in the order of the 25 values of SpotCsvFields. A column added or moved in one must be
// added or moved in the other, as nothing here compares them.
std::vector<std::string> SpotCsvHeader() {
  return {"time",       "frequency_khz", "band",    "call",    "status",  "entity", "prefix", "dxcc", "continent",
          "cq_zone",    "itu_zone",      "bearing", "miles",   "muf",     "open",   "needed", "new",  "local_time",
          "utc_offset", "time_zone",     "spotter", "comment", "locator", "mode",   "rel"};
}

// In UTF-8: the spot's texts are already, the country file's are turned from code page 437.
std::vector<std::string> SpotCsvFields(const SpotReport& report, const CallTable& table) {
  const DxSpot& spot = *report.spot;
  const bool entity = HasEntity(report);
  const CtyValues& values = report.resolution.values;
  // Empties a field of a spot without an entity. The argument is worked out before the call, so
  // this alone does not protect a null entity pointer; that is why the name and the prefix below
  // test entity themselves.
  const auto ifEntity = [&](const std::string& text) { return entity ? Cp437ToUtf8(text) : std::string(); };
  return {TimeText(spot),
          spot.frequencyText,
          report.band != nullptr ? report.band->name : "",
          spot.dxCall,
          entity ? "found" : "no entity",
          ifEntity(entity ? report.resolution.entity->name : ""),
          ifEntity(entity ? StoredPrefix(table, *report.resolution.entity) : ""),
          ifEntity(DxccField(report.dxcc)),
          ifEntity(values.continent),
          ifEntity(std::to_string(values.cqZone)),
          ifEntity(std::to_string(values.ituZone)),
          ifEntity(FloatField(report.path.shortBearing)),
          ifEntity(FloatField(report.path.shortDistance)),
          ifEntity(FloatField(report.muf)),
          ifEntity(report.open ? "yes" : "no"),
          report.needed ? (*report.needed ? "yes" : "no") : "",
          report.needed ? SpotNewsMark(report.news) : "",
          ifEntity(report.localTime.clock),
          ifEntity(FloatField(report.localTime.offsetHours)),
          ifEntity(report.localTime.zoneName),
          spot.spotter,
          spot.comment,
          spot.locator,
          report.signal ? StationModeName(report.signal->mode) : "",
          report.signal && report.signal->figures.hasMode ? RelText(*report.signal) : ""};
}

// In UTF-8, as the CSV fields.
CalcJson SpotJson(const SpotReport& report, const CallTable& table, const CalcSession& session) {
  const DxSpot& spot = *report.spot;
  // These keys are there for every spot. Those added below depend on what is known, so a reader of
  // the JSON must expect them to be missing, where the CSV has an empty field.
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
    json["prefix"] = Cp437ToUtf8(StoredPrefix(table, *report.resolution.entity));
    // A number of 0, the report's default, is written as null.
    json["dxcc"] = report.dxcc > 0 ? CalcJson(report.dxcc) : CalcJson(nullptr);
    json["continent"] = Cp437ToUtf8(values.continent);
    json["cqZone"] = values.cqZone;
    json["ituZone"] = values.ituZone;
    json["shortPath"] = PathJson(report.path.shortBearing, report.path.shortDistance, session);
    json["muf"] = report.muf;
    json["open"] = report.open;
    // Without the itu model's signal there is neither key; with a signal but no mode, rel is there
    // and null. Its rounding is that of RelText, so the text and JSON figures agree.
    if (report.signal) {
      json["mode"] = StationModeName(report.signal->mode);
      json["rel"] = report.signal->figures.hasMode
                        ? CalcJson(std::nearbyint(report.signal->figures.reliability * 100) / 100)
                        : CalcJson(nullptr);
    }
    if (report.needed) {
      json["needed"] = *report.needed;
      json["new"] = report.news == SpotNews::kNothingNew ? CalcJson(nullptr) : CalcJson(SpotNewsMark(report.news));
    }
    json["localTime"] = report.localTime.clock;
    json["utcOffset"] = report.localTime.offsetHours;
    // Without a time zone behind it the local time and offset are still written, but zone and
    // summer time are null, so that false does not stand for unknown.
    json["timeZone"] = report.localTime.fromZone ? CalcJson(report.localTime.zoneName) : CalcJson(nullptr);
    json["summerTime"] = report.localTime.fromZone ? CalcJson(report.localTime.summer) : CalcJson(nullptr);
  }
  return json;
}
