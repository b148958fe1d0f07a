/*
 * Reads the shared forecast options into the core's conditions, and keeps the day beside them for
 * the outputs.
 */
#include "calc/forecast_inputs.h"

#include "calc/kilometres.h"
#include "calc/solar_store.h"

CalcForecastInputs ReadForecastInputs(const ForecastOptions& options, const CalcSession& session) {
  CalcForecastInputs inputs;
  ForecastConditions& conditions = inputs.conditions;
  conditions.activity = ChooseSolarActivity(options.flux, options.sunspots, session);
  conditions.choice.model = ReadModel("--model", options.model);
  // Read once, so the date and year that the outputs name are those the forecast is calculated
  // with.
  inputs.day = ReadDay(options.date, options.year, session.today);
  const CalcDate& date = inputs.day.date;
  conditions.choice.year = inputs.day.year;
  conditions.date = {float(date.month), float(date.day), float(date.dayOfYear)};
  conditions.unit = CalcDistanceUnit(session);
  return inputs;
}
