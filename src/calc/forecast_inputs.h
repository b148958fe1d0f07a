#pragma once
// The options forecast and radial share, read into the core's ForecastConditions.
#include <string>

#include "calc/calc_session.h"
#include "calc/calc_values.h"
#include "propagation/forecast_conditions.h"

// --flux, --ssn, --model, --date and --year as given.
struct ForecastOptions {
  std::string flux;
  std::string sunspots;
  std::string model = "classic";
  std::string date;  // today's date in UTC unless given
  std::string year;
};

struct CalcForecastInputs {
  CalcDay day;  // as the outputs name it
  ForecastConditions conditions;
};

// The solar activity (the flux kept in Solar.dat when neither --flux nor --ssn is given), the
// model and the day, refused in that order; the unit of the distances from --km.
CalcForecastInputs ReadForecastInputs(const ForecastOptions& options, const CalcSession& session);
