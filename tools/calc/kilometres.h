#pragma once
// --km: distances in kilometres beside the statute miles the reports show.
#include <string>

#include "tools/calc/calc_output.h"
#include "tools/calc/calc_session.h"

inline constexpr double kKilometresPerMile = 1.609344;  // one statute mile, exactly

// Whole kilometres of a distance in statute miles, halves to the even neighbour.
float Kilometres(float miles);

// The line with the kilometres of each shown figure after its "Miles", without --km the line
// as it is: "S/P Distance =  3,534 Statute Miles" gives "... Statute Miles (5,687 km)".
std::string WithKilometres(const std::string& line, const CalcSession& session);

// One path as JSON: {"bearing", "miles"}, and "km" with --km.
CalcJson PathJson(float bearing, float miles, const CalcSession& session);
