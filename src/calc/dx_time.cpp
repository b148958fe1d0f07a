/*
 * Finds the local time for an entity or a closer place through the session's zone database, with
 * the country file's offset as the standard time, and turns the results into output fields.
 */
#include "calc/dx_time.h"

#include "calc/calc_output.h"
#include "prefixdb/call_area_place.h"

// West positive becomes east positive: 5 gives -5. Zero is handled apart because negating it would
// give -0.
float StandardOffsetHours(const CtyValues& values) { return values.utcOffset == 0 ? 0.0f : -values.utcOffset; }

DxLocalTime EntityLocalTime(const CalcSession& session, const CtyValues& values,
                            const std::optional<std::pair<float, float>>& place, std::int64_t utcSeconds) {
  // Opened at the first call and kept in the session even when unavailable, so later calls neither
  // reopen it nor repeat the warning.
  if (!session.zones) {
    session.zones =
        std::make_shared<ZoneDatabase>(session.zoneDirectory.empty() ? SystemZoneDirectory() : session.zoneDirectory);
    if (!session.zones->Available()) {
      WriteDiagnosticLine(session, "tarvolin-calc: no time-zone database (zone1970.tab) in " +
                                       session.zones->Directory() +
                                       ": local times are the country file's standard time");
    }
  }
  const float latitude = place ? place->first : values.latitude;
  const float longitude = place ? place->second : values.longitude;
  return LocalTimeAtPlace(*session.zones, latitude, longitude, StandardOffsetHours(values), utcSeconds,
                          place ? ZoneChoice::kNearest : ZoneChoice::kSameStandardOffset);
}

std::string DxccField(int dxcc) { return dxcc > 0 ? std::to_string(dxcc) : std::string(); }

std::string SummerTimeField(const DxLocalTime& time) {
  // Without a zone nothing is known about summer time, hence empty and not "no".
  if (!time.fromZone) return "";
  return time.summer ? "yes" : "no";
}

std::optional<std::pair<float, float>> CallAreaDegrees(const CallResolution& resolution, const std::string& call) {
  const std::optional<CallAreaPlace> area = PlaceOfCallArea(resolution, call);
  if (!area) return std::nullopt;
  return std::make_pair(area->latitude, area->longitude);
}
