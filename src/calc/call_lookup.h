#pragma once
// Call signs for tarvolin-calc: the country file of --cty, read once per run, and the lookup
// of one call in it.
#include <cstddef>
#include <string>

#include "calc/calc_session.h"
#include "geo/bearing_distance_report.h"
#include "prefixdb/call_resolver.h"

// The longest call sign taken, in characters: no real call comes near it, and a longer text is
// refused before it is looked at.
inline constexpr std::size_t kLongestCallSign = 32;

// InputError naming the argument when the call is longer than kLongestCallSign.
void CheckCallLength(const std::string& argument, const std::string& call);

// The country file of the run: --cty, else the data directory's cty.dat, else the installed one.
const std::string& CountryFilePath(const CalcSession& session);

// The table of CountryFilePath. InputError naming --cty and the file when it cannot be read, is
// too large or holds no entity; the file's damaged lines are listed on stderr, the rest is used,
// and one line says when the file is more than 12 months old.
const CallTable& CountryFile(const CalcSession& session);

// The entity of a call (any letter case). InputError naming the argument when the text is not a
// call sign, is too long or no entity has it; a maritime or aeronautical mobile call is returned as it is.
CallResolution LookUpCall(const std::string& argument, const std::string& call, const CalcSession& session);

// The place a call resolved to (radians, north and west positive), named by its entity and
// the prefix the prefix database stores for it ("3YB", where the country file writes "3Y/b").
ReportPlace EntityPlace(const CallTable& table, const CallResolution& resolution);

// The place of a call's entity (radians, north and west positive), named by the entity and its
// primary prefix. InputError also for a mobile call, which has no place.
ReportPlace CallPlace(const std::string& argument, const std::string& call, const CalcSession& session);
