// Control points, the maps and the basic MUF of a path at an hour.
#include "propagation/itu_path_muf.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "geo/great_circle.h"
#include "propagation/basic_muf.h"
#include "propagation/ccir_field.h"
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

// A hop within 1 km of a limit counts as within it: a path angle held in 32 bits gives its
// length only to about a metre per 1,000 km.
constexpr double kLengthToleranceKm = 1;

GeoPoint PointAlong(float txLatitude, float txLongitude, double km, float bearing) {
  return DestinationPoint(txLatitude, txLongitude, static_cast<float>(km / itu::kEarthRadiusKm), bearing);
}

ItuControlPoint MakeControlPoint(const GeoPoint& point) {
  ItuControlPoint cp;
  cp.latitude = point.latitude;
  cp.longitude = point.longitude;
  const double eastLongitude = -double(point.longitude);
  const CcirField field = CcirFieldAt(point.latitude, eastLongitude, kMapFieldHeightKm);
  cp.modifiedDip = field.modifiedDip;
  cp.gyrofrequency = field.gyrofrequency;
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

// The F2 values of one control point at an hour.
struct PointLayer {
  F2LayerValues layer;
  F2HopTerms terms;
};

PointLayer LayerAt(const ItuPath& path, const ItuControlPoint& cp, double utc, float hour) {
  PointLayer at;
  at.layer = EvaluateF2Layer(cp.place, path.month, path.sunspotNumber, utc);
  at.terms = ComputeF2HopTerms(at.layer.m3000, at.layer.foF2, ControlPointFoE(path, cp, hour));
  return at;
}

struct HopModeMuf {
  double muf = 0;
  int hops = 0;
};

// The lowest-order mode whose hop the layer carries at all its control points, and the lower of
// their basic MUFs of that hop. When no mode tried is short enough the last one counts, its hop
// taken as dmax.
HopModeMuf LowestOrderModeMuf(const ItuPath& path, double utc, float hour) {
  HopModeMuf result;
  for (int m = 0; m < path.modeCount; ++m) {
    const ItuHopMode& mode = path.modes[std::size_t(m)];
    std::array<PointLayer, 2> at;
    double dmax = std::numeric_limits<double>::infinity();
    for (int i = 0; i < mode.pointCount; ++i) {
      at[std::size_t(i)] = LayerAt(path, mode.points[std::size_t(i)], utc, hour);
      dmax = std::min(dmax, at[std::size_t(i)].terms.dmax);
    }
    if (mode.hopKm > dmax + kLengthToleranceKm && m + 1 < path.modeCount) continue;
    result.hops = mode.hops;
    result.muf = std::numeric_limits<double>::infinity();
    for (int i = 0; i < mode.pointCount; ++i) {
      const PointLayer& p = at[std::size_t(i)];
      result.muf = std::min(result.muf,
                            BasicMufF2(p.terms, p.layer.foF2, mode.points[std::size_t(i)].gyrofrequency, mode.hopKm));
    }
    break;
  }
  return result;
}

// The long-path rule: the lower of the 4,000 km MUFs at the points 2,000 km from each end.
double LongPathMuf(const ItuPath& path, double utc) {
  double muf = std::numeric_limits<double>::infinity();
  for (const ItuControlPoint& cp : path.longPoints) {
    const F2LayerValues layer = EvaluateF2Layer(cp.place, path.month, path.sunspotNumber, utc);
    muf = std::min(muf, itu::kMuf4000PerMuf3000 * layer.foF2 * layer.m3000);
  }
  return muf;
}

}  // namespace

int CountItuHops(double lengthKm) {
  if (!(lengthKm > kLongestF2HopKm + kLengthToleranceKm)) return 1;
  return static_cast<int>(std::ceil((std::min(lengthKm, 1e6) - kLengthToleranceKm) / kLongestF2HopKm));
}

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

  const double km = path.lengthKm;
  const double blendKm = itu::kLongPathFromKm - itu::kHopModesUpToKm;
  path.longPathWeight = std::clamp((km - itu::kHopModesUpToKm) / blendKm, 0.0, 1.0);
  if (path.longPathWeight < 1) {
    // The fewest hops of at most 4,000 km, then a few more for hours of a shorter dmax. A
    // single hop is read at the midpoint; more at two points 2,000 km from the ends (the
    // midpoint again for a path of up to 4,000 km), as VOACAP reads its multi-hop modes.
    const int fewest = CountItuHops(km);
    const double endKm = std::min(itu::kMultiHopPointKm, km / 2);
    const ItuControlPoint middle = MakeControlPoint(PointAlong(txLatitude, txLongitude, km / 2, bearing));
    const ItuControlPoint nearTx = MakeControlPoint(PointAlong(txLatitude, txLongitude, endKm, bearing));
    const ItuControlPoint nearRx = MakeControlPoint(PointAlong(txLatitude, txLongitude, km - endKm, bearing));
    path.modeCount = kExtraHopModes + 1;
    for (int i = 0; i < path.modeCount; ++i) {
      ItuHopMode& mode = path.modes[std::size_t(i)];
      mode.hops = fewest + i;
      mode.hopKm = km / mode.hops;
      mode.pointCount = mode.hops == 1 ? 1 : 2;
      mode.points = mode.hops == 1 ? std::array<ItuControlPoint, 2>{middle, middle}
                                   : std::array<ItuControlPoint, 2>{nearTx, nearRx};
    }
  }
  if (path.longPathWeight > 0) {
    path.longPoints[0] = MakeControlPoint(PointAlong(txLatitude, txLongitude, itu::kLongPathPointKm, bearing));
    path.longPoints[1] = MakeControlPoint(PointAlong(txLatitude, txLongitude, km - itu::kLongPathPointKm, bearing));
  }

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
    return {nan, nan, nan, nan, 0};
  }
  const double utc = std::fmod(std::fmod(double(hour), 24.0) + 24.0, 24.0);
  double f2 = 0;
  if (path.longPathWeight < 1) {
    const HopModeMuf hop = LowestOrderModeMuf(path, utc, hour);
    f2 = hop.muf * (1 - path.longPathWeight);
    values.f2Hops = hop.hops;
  }
  if (path.longPathWeight > 0) f2 += LongPathMuf(path, utc) * path.longPathWeight;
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
