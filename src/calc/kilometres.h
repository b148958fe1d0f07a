#pragma once
// --km: distances in kilometres beside the statute miles the reports show.
#include "calc/calc_output.h"
#include "calc/calc_session.h"
#include "geo/distance_unit.h"

// The unit the report lines are built in: with --km the miles with their kilometres beside them
// ("3,534 Statute Miles (5,687 km)"), without it the miles as the screens show them.
DistanceUnit CalcDistanceUnit(const CalcSession& session);

// One path as JSON: {"bearing", "miles"}, and "km" with --km.
CalcJson PathJson(float bearing, float miles, const CalcSession& session);
