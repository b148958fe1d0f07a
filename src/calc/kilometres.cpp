/*
 * Both functions follow the session's km flag, so report lines and JSON paths gain kilometres
 * together, beside the miles.
 */
#include "calc/kilometres.h"

DistanceUnit CalcDistanceUnit(const CalcSession& session) {
  return session.km ? DistanceUnit::kMilesAndKilometres : DistanceUnit::kStatuteMiles;
}

CalcJson PathJson(float bearing, float miles, const CalcSession& session) {
  CalcJson path = {{"bearing", bearing}, {"miles", miles}};
  if (session.km) path["km"] = Kilometres(miles);
  return path;
}
