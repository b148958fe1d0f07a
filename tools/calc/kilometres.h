#pragma once
// --km: distances in kilometres beside the statute miles the reports show.
#include <string>

#include "geo/distance_unit.h"
#include "tools/calc/calc_output.h"
#include "tools/calc/calc_session.h"

// The line with the kilometres of each shown figure after its "Miles", without --km the line
// as it is: "S/P Distance =  3,534 Statute Miles" gives "... Statute Miles (5,687 km)".
std::string WithKilometres(const std::string& line, const CalcSession& session);

// One path as JSON: {"bearing", "miles"}, and "km" with --km.
CalcJson PathJson(float bearing, float miles, const CalcSession& session);
