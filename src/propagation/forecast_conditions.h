#pragma once
// What the path forecast and the radial forecast are asked for with beside their places: the
// model and the year, the calculation date, the solar activity and the unit of the distances.
// The screens and tarvolin-calc each make one from what the operator typed or gave as options.
#include "geo/distance_unit.h"
#include "propagation/path_forecast.h"
#include "propagation/solar_activity.h"
#include "sun/calculation_date.h"

struct ForecastConditions {
  ForecastChoice choice;   // the model and the year
  CalculationDate date;    // the month's name and the day of the reports come from it
  SolarActivity activity;  // the flux as typed and its sunspot number, which picks the FOT table
  DistanceUnit unit = DistanceUnit::kStatuteMiles;
};
