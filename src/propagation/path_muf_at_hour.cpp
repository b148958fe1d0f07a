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
  const int hops = CountHops(path.distance);
  MufInputs inputs =
      MakeMufInputs(sun.declination, sun.equationOfTime, txLatitude, txLongitude, rxLatitude, path.distance,
                    path.bearing, hops, sunspotNumber, ComputePathFactors(month, float(hops), path.distance));
  inputs.hour = hour;
  result.muf = EvaluateMuf(inputs);
  result.fot =
      ComputeFot(result.muf, hour, SelectFotRows(txLatitude, rxLatitude, month), SelectFotTable(sunspotNumber));
  return result;
}
