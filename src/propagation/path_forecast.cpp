// The hour-by-hour forecast of one path.
#include "propagation/path_forecast.h"

#include <cmath>

#include "geo/great_circle.h"
#include "propagation/itu_path_muf.h"
#include "sun/sun_times.h"

GreatCirclePath PathInUse(float txLatitude, float txLongitude, float rxLatitude, float rxLongitude, bool longPath) {
  GreatCirclePath path = GreatCircle(txLatitude, rxLatitude, txLongitude, rxLongitude);
  if (longPath) TurnToLongPath(path.distance, path.bearing);
  return path;
}

PathForecast ComputePathForecast(const ForecastChoice& choice, float txLatitude, float txLongitude, float rxLatitude,
                                 float rxLongitude, bool longPath, int month, float dayOfYear, float sunspotNumber,
                                 const FotRatioTable& table) {
  if (choice.model == ForecastModel::classic) {
    return ComputePathForecast(txLatitude, txLongitude, rxLatitude, rxLongitude, longPath, month, dayOfYear,
                               sunspotNumber, table);
  }
  PathForecast forecast;
  forecast.model = ForecastModel::itu;
  const GreatCirclePath path = PathInUse(txLatitude, txLongitude, rxLatitude, rxLongitude, longPath);
  forecast.pathAngle = path.distance;
  forecast.bearing = path.bearing;
  const ItuPath prepared = PrepareItuPath(txLatitude, txLongitude, path.distance, path.bearing,
                                          {choice.year, month, dayOfYear, sunspotNumber});
  forecast.hopCount = CountItuHops(prepared.lengthKm);
  for (int hour = 0; hour < 24; ++hour) {
    const ItuHourValues values = EvaluateItuPathAtHour(prepared, float(hour));
    forecast.muf[std::size_t(hour)] = values.muf;
    forecast.fot[std::size_t(hour)] = values.fot;
  }
  return forecast;
}

PathForecast ComputePathForecast(float txLatitude, float txLongitude, float rxLatitude, float rxLongitude,
                                 bool longPath, int month, float dayOfYear, float sunspotNumber,
                                 const FotRatioTable& table) {
  PathForecast forecast;
  const SunPositionValues sun = SunPosition(dayOfYear);
  const GreatCirclePath path = PathInUse(txLatitude, txLongitude, rxLatitude, rxLongitude, longPath);
  forecast.pathAngle = path.distance;
  forecast.bearing = path.bearing;
  forecast.hopCount = CountHops(forecast.pathAngle);
  forecast.factors = ComputePathFactors(month, float(forecast.hopCount), forecast.pathAngle);
  forecast.rows = SelectFotRows(txLatitude, rxLatitude, month);

  const MufInputs inputs =
      MakeMufInputs(sun.declination, sun.equationOfTime, txLatitude, txLongitude, rxLatitude, forecast.pathAngle,
                    forecast.bearing, forecast.hopCount, sunspotNumber, forecast.factors);
  // Midpoints, sun times and geomagnetic terms do not change with the hour: prepared once.
  const MufPath prepared = PrepareMufPath(inputs);
  for (int hour = 0; hour < 24; ++hour) {
    forecast.muf[hour] = EvaluateMufAtHour(prepared, float(hour));
    forecast.fot[hour] = ComputeFot(forecast.muf[hour], float(hour), forecast.rows, table);
  }
  return forecast;
}

bool HasPath(const PathForecast& forecast) { return std::isfinite(forecast.pathAngle); }
