// Control points, the maps and the basic MUF of a path at an hour.
#include "propagation/itu_path_muf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "geo/great_circle.h"
#include "propagation/basic_muf.h"
#include "propagation/e_layer.h"
#include "propagation/geomagnetic_field.h"
#include "propagation/itu_constants.h"
#include "propagation/solar_activity.h"
#include "sun/sun_altitude.h"

namespace {

// The FOT, exceeded by the MUF on 90 % of the days, as a share of the monthly median MUF: the
// lower decile of the F2 layer's day-to-day spread, which P.1239's variability factors put
// between about 0.7 (night, high latitudes) and 0.9 (day); 0.8 in the middle of that range.
constexpr float kFotFactor = 0.8f;

// The decimal year at the middle of the day of the year.
double DecimalYear(int year, float dayOfYear) { return year + (double(dayOfYear) - 0.5) / 365.25; }

GeoPoint PointAlong(float txLatitude, float txLongitude, double km, float bearing) {
  return DestinationPoint(txLatitude, txLongitude, static_cast<float>(km / itu::kEarthRadiusKm), bearing);
}

ItuControlPoint MakeControlPoint(const GeoPoint& point, double year) {
  ItuControlPoint cp;
  cp.latitude = point.latitude;
  cp.longitude = point.longitude;
  const double eastLongitude = -double(point.longitude);
  const MagneticField field = FieldAt(point.latitude, eastLongitude, kMapFieldHeightKm, year);
  cp.modifiedDip = ModifiedDip(field.dip, point.latitude);
  cp.gyrofrequency = Gyrofrequency(field.total);
  cp.place = MapPlaceFunctions(cp.modifiedDip, point.latitude, eastLongitude);
  return cp;
}

double ZenithAngle(const ItuControlPoint& cp, const SunPositionValues& sun, float hour) {
  const GeoPoint subsolar = SubsolarPoint(sun, hour);
  return geo::kHalfPi - double(SunAltitude(subsolar, {cp.latitude, cp.longitude}));
}

double ControlPointFoE(const ItuPath& path, const ItuControlPoint& cp, float hour) {
  return CriticalFrequencyE(cp.latitude, path.sun.declination, ZenithAngle(cp, path.sun, hour), path.flux);
}

}  // namespace

int CountItuHops(double lengthKm) {
  // A length within 1 km of a whole number of hops counts that number: a path angle held in
  // 32 bits gives its length only to about a metre per 1,000 km.
  constexpr double kLengthTolerance = 1;
  if (!(lengthKm > kLongestF2HopKm + kLengthTolerance)) return 1;
  return static_cast<int>(std::ceil((std::min(lengthKm, 1e6) - kLengthTolerance) / kLongestF2HopKm));
}

float ItuFotFactor() { return kFotFactor; }

ItuPath PrepareItuPath(float txLatitude, float txLongitude, float pathAngle, float bearing,
                       const ItuConditions& conditions) {
  ItuPath path;
  const bool finite = std::isfinite(txLatitude) && std::isfinite(txLongitude) && std::isfinite(pathAngle) &&
                      std::isfinite(bearing) && std::isfinite(conditions.dayOfYear) &&
                      std::isfinite(conditions.sunspotNumber);
  if (!finite) return path;
  path.valid = true;
  path.lengthKm = std::max(double(pathAngle), 0.0) * itu::kEarthRadiusKm;
  path.month = std::clamp(conditions.month, 1, 12);
  path.sunspotNumber = std::max(double(conditions.sunspotNumber), 0.0);
  path.flux = FluxFromSunspot(static_cast<float>(path.sunspotNumber));
  path.sun = SunPosition(conditions.dayOfYear);
  const double year = DecimalYear(conditions.year, conditions.dayOfYear);

  // The lowest-order mode: n hops of at most 4,000 km; its control points lie half a hop from
  // each end (one, the midpoint, for a single hop).
  const double km = path.lengthKm;
  const int hops = CountItuHops(km);
  path.hopKm = km / hops;
  path.pointCount = hops == 1 ? 1 : 2;
  path.points[0] = MakeControlPoint(PointAlong(txLatitude, txLongitude, path.hopKm / 2, bearing), year);
  if (hops > 1) {
    path.points[1] = MakeControlPoint(PointAlong(txLatitude, txLongitude, km - path.hopKm / 2, bearing), year);
  }
  const double blendKm = itu::kLongPathFromKm - itu::kHopModesUpToKm;
  path.longPathWeight = std::clamp((km - itu::kHopModesUpToKm) / blendKm, 0.0, 1.0);

  if (path.lengthKm <= itu::kLongestEPathKm) {
    path.eHopCount = path.lengthKm <= itu::kLongestEHopKm ? 1 : 2;
    const double hopKm = path.lengthKm / path.eHopCount;
    for (int i = 0; i < path.eHopCount; ++i) {
      const GeoPoint mid = PointAlong(txLatitude, txLongitude, hopKm * (i + 0.5), bearing);
      path.ePoints[std::size_t(i)].latitude = mid.latitude;
      path.ePoints[std::size_t(i)].longitude = mid.longitude;
    }
  }
  return path;
}

ItuHourValues EvaluateItuPathAtHour(const ItuPath& path, float hour) {
  ItuHourValues values;
  if (!path.valid || !std::isfinite(hour)) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan, nan};
  }
  const double utc = std::fmod(std::fmod(double(hour), 24.0) + 24.0, 24.0);
  // Up to dmax a single hop of the path's length; beyond, the longest hop the layer supports
  // (P.1240) or, on long paths, the 4,000 km rule; the lower of the control points' values.
  double f2 = std::numeric_limits<double>::infinity();
  for (int i = 0; i < path.pointCount; ++i) {
    const ItuControlPoint& cp = path.points[std::size_t(i)];
    const F2LayerValues layer = EvaluateF2Layer(cp.place, path.month, path.sunspotNumber, utc);
    const F2HopTerms terms = ComputeF2HopTerms(layer.m3000, layer.foF2, ControlPointFoE(path, cp, hour));
    const double hopKm = path.pointCount == 1 ? path.hopKm : terms.dmax;
    const double hopMuf = BasicMufF2(terms, layer.foF2, cp.gyrofrequency, hopKm);
    const double longMuf = itu::kMuf4000PerMuf3000 * layer.foF2 * layer.m3000;
    f2 = std::min(f2, hopMuf + (longMuf - hopMuf) * path.longPathWeight);
  }
  double e = 0;
  if (path.eHopCount > 0) {
    double foE = std::numeric_limits<double>::infinity();
    for (int i = 0; i < path.eHopCount; ++i) {
      foE = std::min(foE, ControlPointFoE(path, path.ePoints[std::size_t(i)], hour));
    }
    e = BasicMufE(foE, path.lengthKm / path.eHopCount);
  }
  values.f2Muf = static_cast<float>(std::max(f2, 0.0));
  values.eMuf = static_cast<float>(e);
  values.muf = std::max(values.f2Muf, values.eMuf);
  values.fot = values.muf * kFotFactor;
  return values;
}
