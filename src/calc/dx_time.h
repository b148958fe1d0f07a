#pragma once
// The local time of a call's entity (or of a known place of it) for call and spots: the zone of
// the time-zone database nearest to it with the country file's standard offset.
#include <optional>
#include <string>
#include <utility>

#include "calc/calc_session.h"
#include "prefixdb/call_resolver.h"
#include "prefixdb/cty_file.h"
#include "sun/dx_local_time.h"

// The local time at utcSeconds at the place the values give, or at `place` (degrees, north and west
// positive) when one is known closely (a grid square, a call area's state): then the zone
// nearest to it, whatever its offset. Without a database it is the country file's offset, and one line
// on stderr says so, once a run.
DxLocalTime EntityLocalTime(const CalcSession& session, const CtyValues& values,
                            const std::optional<std::pair<float, float>>& place, std::int64_t utcSeconds);

// A DXCC number as a CSV field: empty for 0, an entity without one.
std::string DxccField(int dxcc);

// "yes" or "no" for a time from a zone, empty for the country file's standard time.
std::string SummerTimeField(const DxLocalTime& time);

// The place of the call's area where its entity's areas tell the time zone (Australia), in
// degrees for EntityLocalTime.
std::optional<std::pair<float, float>> CallAreaDegrees(const CallResolution& resolution, const std::string& call);

// Local time minus UTC in hours, from the country file's offset (which is written west positive).
float StandardOffsetHours(const CtyValues& values);
