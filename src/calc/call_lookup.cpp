/*
 * Finds the country-file entity of a call sign and, for the callers that need one, its place on
 * the globe. LookUpCall checks length and characters first, so text that cannot be a call sign is
 * refused without the country file being loaded. CountryFile loads the file on first use and keeps
 * path, version and table in the session, where later lookups find them. Refused input leaves as
 * an InputError.
 */
#include "calc/call_lookup.h"

#include "base/text.h"
#include "calc/calc_output.h"
#include "files/safe_save.h"
#include "geo/place_on_globe.h"
#include "prefixdb/country_file_choice.h"
#include "prefixdb/cty_file.h"

const std::string& CountryFilePath(const CalcSession& session) {
  if (session.countryFilePath.empty()) {
    // The data directory as the rule gives it, neither made nor written for this: one that
    // is not there holds no country file, and the installed one serves.
    DataDirectory chosen;
    std::string message;
    std::string dataDirectory = session.dataDirectory;
    // With --cty given, no data directory is looked for. If the choice fails, its message is
    // dropped and dataDirectory stays empty.
    if (session.ctyPath.empty() && dataDirectory.empty() && ChooseDataDirectory(session.dataSources, chosen, message)) {
      dataDirectory = chosen.path;
    }
    session.countryFilePath = ChooseCountryFile(session.ctyPath, dataDirectory);
  }
  return session.countryFilePath;
}

const CallTable& CountryFile(const CalcSession& session) {
  if (session.callTable) return *session.callTable;
  const std::string& path = CountryFilePath(session);
  std::string text;
  std::string message;
  if (!ReadWholeFile(path, text, message, SystemFileLayer(), kLargestCountryFile))
    throw InputError("--cty: " + message);
  auto table = std::make_shared<CallTable>();
  std::vector<std::string> warnings;
  BuildCallTable(text, *table, warnings);
  // Damaged lines only give warnings, but a file without a single entity is an error. As this
  // comes before the warnings are written, such a file yields just the one error.
  if (table->entities.empty()) throw InputError("--cty: expected a country file, found no entries in " + path);
  for (const std::string& warning : warnings) WriteDiagnosticLine(session, CtyWarningLine(path, warning));
  session.countryFileVersion = CountryFileVersion(text);
  const std::string stale = CountryFileAgeWarning(path, session.countryFileVersion, session.today);
  if (!stale.empty()) WriteDiagnosticLine(session, "tarvolin-calc: " + stale);
  // Stored last, so a load that throws leaves no table behind. The session's share of the table
  // keeps the returned reference valid.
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
    throw InputError(argument + ": expected a call sign of letters, digits and \"/\", got " + QuotedInput(call));
  }
  CallResolution resolution = ResolveCall(CountryFile(session), call);
  if (resolution.outcome == CallOutcome::kNoEntity) {
    throw InputError(argument + ": no entity for " + QuotedInput(call) + " in " + CountryFilePath(session));
  }
  return resolution;
}

ReportPlace CallPlace(const std::string& argument, const std::string& call, const CalcSession& session) {
  const CallResolution resolution = LookUpCall(argument, call, session);
  // LookUpCall has already thrown for kNoEntity, so what remains here is one of the two mobile
  // kinds.
  if (resolution.outcome != CallOutcome::kEntity) {
    const char* kind = resolution.outcome == CallOutcome::kMaritimeMobile ? "maritime" : "aeronautical";
    throw InputError(argument + ": " + QuotedInput(call) + " is " + kind + " mobile: no entity, no place");
  }
  return EntityPlace(CountryFile(session), resolution);
}

// The resolution must have the outcome kEntity: its entity pointer is followed here without a
// check.
ReportPlace EntityPlace(const CallTable& table, const CallResolution& resolution) {
  ReportPlace place;
  const GeoPoint point = PlaceOfDegrees(resolution.values.latitude, resolution.values.longitude);
  place.latitude = point.latitude;
  place.longitude = point.longitude;
  place.name = resolution.entity->name;
  place.prefix = StoredPrefix(table, *resolution.entity);
  return place;
}
