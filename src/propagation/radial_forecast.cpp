// The bearing-by-bearing forecast around one centre.
#include "propagation/radial_forecast.h"

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "propagation/itu_path_muf.h"
#include "propagation/propagation_constants.h"
#include "sun/sun_times.h"

RadialForecast ComputeRadialForecast(float centreLatitude, float centreLongitude, float hopNumber, float hour,
                                     int month, float dayOfYear, float sunspotNumber, const FotRatioTable& table) {
  RadialForecast forecast;
  forecast.pathAngle = static_cast<float>(hopNumber * propagation::HopAngle);
  forecast.hopCount = CountHops(forecast.pathAngle);
  const SunPositionValues sun = SunPosition(dayOfYear);
  forecast.factors = ComputePathFactors(month, hopNumber, forecast.pathAngle);

  MufInputs inputs = MakeMufInputs(sun.declination, sun.equationOfTime, centreLatitude, centreLongitude, 0,
                                   forecast.pathAngle, 0, forecast.hopCount, sunspotNumber, forecast.factors);
  inputs.hour = hour;
  for (int i = 0; i < 36; ++i) {
    inputs.bearing = DegToRad(10.0f * static_cast<float>(i));
    const GeoPoint farEnd = DestinationPoint(centreLatitude, centreLongitude, forecast.pathAngle, inputs.bearing);
    inputs.rxLatitude = farEnd.latitude;
    forecast.muf[i] = EvaluateMuf(inputs);
    const FotRows rows = SelectFotRows(centreLatitude, farEnd.latitude, month);
    forecast.fot[i] = ComputeFot(forecast.muf[i], hour, rows, table);
  }
  return forecast;
}

RadialForecast ComputeRadialForecast(const ForecastChoice& choice, float centreLatitude, float centreLongitude,
                                     float hopNumber, float hour, int month, float dayOfYear, float sunspotNumber,
                                     const FotRatioTable& table) {
  if (choice.model == ForecastModel::classic) {
    return ComputeRadialForecast(centreLatitude, centreLongitude, hopNumber, hour, month, dayOfYear, sunspotNumber,
                                 table);
  }
  RadialForecast forecast;
  forecast.model = ForecastModel::itu;
  forecast.pathAngle = static_cast<float>(hopNumber * propagation::HopAngle);
  const ItuConditions conditions{choice.year, month, dayOfYear, sunspotNumber};
  for (std::size_t i = 0; i < forecast.muf.size(); ++i) {
    const ItuPath path =
        PrepareItuPath(centreLatitude, centreLongitude, forecast.pathAngle, DegToRad(10.0f * float(i)), conditions);
    forecast.hopCount = CountItuHops(path.lengthKm);
    const ItuHourValues values = EvaluateItuPathAtHour(path, hour);
    forecast.muf[i] = values.muf;
    forecast.fot[i] = values.fot;
  }
  return forecast;
}
