// The hour-by-hour forecast of one path.
#include "propagation/path_forecast.h"

#include <cmath>

#include "geo/geo_constants.h"
#include "geo/great_circle.h"
#include "sun/sun_times.h"

PathForecast ComputePathForecast(float txLatitude, float txLongitude, float rxLatitude,
                                 float rxLongitude, bool longPath, int month, float dayOfYear,
                                 float sunspotNumber, const FotRatioTable& table) {
  PathForecast forecast;
  const SunPositionValues sun = SunPosition(dayOfYear);
  const GreatCirclePath path = GreatCircle(txLatitude, rxLatitude, txLongitude, rxLongitude);
  forecast.pathAngle = path.distance;
  forecast.bearing = path.bearing;
  if (longPath) {
    forecast.pathAngle = static_cast<float>(geo::kTwoPi - forecast.pathAngle);
    forecast.bearing = static_cast<float>(forecast.bearing + geo::kPi);
    if (forecast.bearing > geo::kTwoPi) {
      forecast.bearing = static_cast<float>(forecast.bearing - geo::kTwoPi);
    }
  }
  forecast.hopCount = CountHops(forecast.pathAngle);
  forecast.factors = ComputePathFactors(month, float(forecast.hopCount), forecast.pathAngle);
  forecast.rows = SelectFotRows(txLatitude, rxLatitude, month);

  MufInputs inputs;
  inputs.declination = sun.declination;
  inputs.equationOfTime = sun.equationOfTime;
  inputs.txLatitude = txLatitude;
  inputs.txLongitude = txLongitude;
  inputs.rxLatitude = rxLatitude;
  inputs.pathAngle = forecast.pathAngle;
  inputs.bearing = forecast.bearing;
  inputs.hopCount = forecast.hopCount;
  inputs.sunspotNumber = sunspotNumber;
  inputs.pathLengthFactor = forecast.factors.pathLengthFactor;
  inputs.seasonFactor = forecast.factors.seasonFactor;
  // Midpoints, sun times and geomagnetic terms do not change with the hour: prepared once.
  const MufPath prepared = PrepareMufPath(inputs);
  for (int hour = 0; hour < 24; ++hour) {
    forecast.muf[hour] = EvaluateMufAtHour(prepared, float(hour));
    forecast.fot[hour] = ComputeFot(forecast.muf[hour], float(hour), forecast.rows, table);
  }
  return forecast;
}

bool HasPath(const PathForecast& forecast) { return std::isfinite(forecast.pathAngle); }
