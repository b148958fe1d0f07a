#pragma once
// The unit the screens and the printed reports show distances in: kilometres when the program
// was started with --km, statute miles otherwise.
#include "geo/distance_unit.h"
#include "ui/program_state.h"

inline DistanceUnit ShownDistanceUnit() {
  return State().kilometres ? DistanceUnit::kKilometres : DistanceUnit::kStatuteMiles;
}
