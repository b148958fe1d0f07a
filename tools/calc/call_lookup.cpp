#include "tools/calc/call_lookup.h"

#include "files/safe_save.h"
#include "geo/place_on_globe.h"
#include "prefixdb/cty_file.h"
#include "tools/calc/calc_output.h"

namespace {
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

const CallTable& CountryFile(const CalcSession& session) {
  if (session.callTable) return *session.callTable;
  std::string text;
  std::string message;
  if (!ReadWholeFile(session.ctyPath, text, message)) throw InputError("--cty: " + message);
  auto table = std::make_shared<CallTable>();
  std::vector<std::string> warnings;
  BuildCallTable(text, *table, warnings);
  if (table->entities.empty()) {
    throw InputError("--cty: expected a country file, found no entries in " + session.ctyPath);
  }
  for (const std::string& warning : warnings) WriteDiagnosticLine(session, CtyWarningLine(session.ctyPath, warning));
  session.callTable = table;
  return *table;
}

void CheckCallLength(const std::string& argument, const std::string& call) {
  if (call.size() > kLongestCallSign) {
    throw InputError(argument + ": expected a call sign of at most " + std::to_string(kLongestCallSign) +
                     " characters, got " + std::to_string(call.size()));
  }
}

CallResolution LookUpCall(const std::string& argument, const std::string& call, const CalcSession& session) {
  CheckCallLength(argument, call);
  if (!IsCallSignText(call)) {
    throw InputError(argument + ": expected a call sign of letters, digits and \"/\", got " + Quoted(call));
  }
  CallResolution resolution = ResolveCall(CountryFile(session), call);
  if (resolution.outcome == CallOutcome::kNoEntity) {
    throw InputError(argument + ": no entity for " + Quoted(call) + " in " + session.ctyPath);
  }
  return resolution;
}

ReportPlace CallPlace(const std::string& argument, const std::string& call, const CalcSession& session) {
  const CallResolution resolution = LookUpCall(argument, call, session);
  if (resolution.outcome != CallOutcome::kEntity) {
    const char* kind = resolution.outcome == CallOutcome::kMaritimeMobile ? "maritime" : "aeronautical";
    throw InputError(argument + ": " + Quoted(call) + " is " + kind + " mobile: no entity, no place");
  }
  return EntityPlace(CountryFile(session), resolution);
}

ReportPlace EntityPlace(const CallTable& table, const CallResolution& resolution) {
  ReportPlace place;
  const GeoPoint point = PlaceOfDegrees(resolution.values.latitude, resolution.values.longitude);
  place.latitude = point.latitude;
  place.longitude = point.longitude;
  place.name = resolution.entity->name;
  place.prefix = StoredPrefix(table, *resolution.entity);
  return place;
}
