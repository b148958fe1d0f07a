#include "propagation/path_muf_at_hour.h"

#include "propagation/fot_tables.h"
#include "propagation/itu_path_muf.h"
#include "propagation/muf_model.h"
#include "propagation/path_forecast.h"
#include "sun/sun_times.h"

MufAndFot ComputePathMufAtHour(ForecastModel model, float txLatitude, float txLongitude, float rxLatitude,
                               float rxLongitude, int year, int month, float dayOfYear, float hour,
                               float sunspotNumber) {
  const GreatCirclePath path = PathInUse(txLatitude, txLongitude, rxLatitude, rxLongitude, false);
  MufAndFot result;
  if (model == ForecastModel::itu) {
    const ItuPath prepared =
        PrepareItuPath(txLatitude, txLongitude, path.distance, path.bearing, {year, month, dayOfYear, sunspotNumber});
    const ItuHourValues values = EvaluateItuPathAtHour(prepared, hour);
    result.muf = values.muf;
    result.fot = values.fot;
    return result;
  }
  // The classic model as the path forecast runs it, for this one hour.
  const SunPositionValues sun = SunPosition(dayOfYear);
  MufInputs inputs;
  inputs.hour = hour;
  inputs.declination = sun.declination;
  inputs.equationOfTime = sun.equationOfTime;
  inputs.txLatitude = txLatitude;
  inputs.txLongitude = txLongitude;
  inputs.rxLatitude = rxLatitude;
  inputs.pathAngle = path.distance;
  inputs.bearing = path.bearing;
  inputs.hopCount = CountHops(path.distance);
  inputs.sunspotNumber = sunspotNumber;
  const PathFactors factors = ComputePathFactors(month, float(inputs.hopCount), path.distance);
  inputs.pathLengthFactor = factors.pathLengthFactor;
  inputs.seasonFactor = factors.seasonFactor;
  result.muf = EvaluateMuf(inputs);
  result.fot = ComputeFot(result.muf, hour, SelectFotRows(txLatitude, rxLatitude, month), SelectFotTable(sunspotNumber));
  return result;
}
