// P.533's field strength, P.372's noise and the reliability of a mode.
#include "propagation/itu_signal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geo/geo_constants.h"
#include "geo/great_circle.h"
#include "propagation/absorption.h"
#include "propagation/auroral_loss.h"
#include "propagation/basic_muf.h"
#include "propagation/ccir_field.h"
#include "propagation/ccir_maps.h"
#include "propagation/e_layer.h"
#include "propagation/itu_constants.h"
#include "propagation/radio_noise.h"
#include "propagation/signal_constants.h"
#include "sun/sun_altitude.h"

namespace {

using namespace signal_constants;

constexpr double kR = itu::kEarthRadiusKm;
constexpr double kPi = geo::kPi;  // the program's own decimal value
constexpr double kHalfPi = kPi / 2;

double Db(double power) { return 10 * std::log10(power); }
double Power(double db) { return std::pow(10.0, db / 10); }

GeoPoint PointAlong(const SignalPath& path, double km) {
  return DestinationPoint(path.txLatitude, path.txLongitude, static_cast<float>(km / kR), path.bearing);
}

double ZenithAngle(const SunPositionValues& sun, const GeoPoint& point, float hour) {
  return kHalfPi - double(SunAltitude(SubsolarPoint(sun, hour), point));
}

// P.533 eq. (13): the elevation of a hop of hopKm reflected at heightKm.
double Elevation(double hopKm, double heightKm) {
  const double half = hopKm / (2 * kR);
  return std::atan(1 / std::tan(half) - kR / (kR + heightKm) / std::sin(half));
}

// The angle of incidence at height heightKm of a ray leaving the ground at `elevation`.
double Incidence(double elevation, double heightKm) { return std::asin(kR * std::cos(elevation) / (kR + heightKm)); }

// The virtual slant range of n hops of hopKm at `elevation`.
double SlantRange(int hops, double hopKm, double elevation) {
  const double half = hopKm / (2 * kR);
  return std::fabs(2 * kR * std::sin(half) / std::cos(elevation + half)) * hops;
}

// The dip from the modified dip mu = atan(I / sqrt(cos latitude)).
double DipOf(double modifiedDip, double latitude) {
  return std::tan(modifiedDip) * std::sqrt(std::max(std::cos(latitude), 1e-6));
}

// The E and D regions' absorption at the penetration points of one mode: where each hop
// crosses 110 km, both ways.
void AddPenetrationPoints(const SignalPath& path, const SunPositionValues& sun, float hour, SignalMode& mode) {
  const double hopKm = path.lengthKm / mode.hops;
  const double groundAngle = kHalfPi - mode.elevation - mode.incidence;
  const double entryKm = std::clamp(kR * groundAngle, 0.0, hopKm / 2);
  const int month = path.muf.month;
  mode.points = 0;
  for (int hop = 0; hop < mode.hops && mode.points + 2 <= int(mode.absorption.size()); ++hop) {
    for (double km : {hop * hopKm + entryKm, (hop + 1) * hopKm - entryKm}) {
      const GeoPoint point = PointAlong(path, km);
      const double zenith = ZenithAngle(sun, point, hour);
      const double noonZenith = std::fabs(double(point.latitude) - double(sun.declination));
      // The exponent's modified dip: the maps' field at 100 km (P.533 section 5.2.1).
      const double latitude = double(point.latitude);
      const double modifiedDip = CcirFieldAt(latitude, -double(point.longitude), kAbsorptionHeightKm).modifiedDip;
      const double exponent = DiurnalAbsorptionExponent(modifiedDip, latitude, month);
      const std::size_t at = std::size_t(mode.points++);
      mode.absorption[at] = AbsorptionFactorAtNoon(point.latitude, month) * ZenithAbsorptionFactor(zenith, exponent) /
                            ZenithAbsorptionFactor(noonZenith, exponent);
      mode.foE[at] = CriticalFrequencyE(point.latitude, sun.declination, zenith, path.muf.flux);
    }
  }
}

// The control points of an F2 mode of `hops` hops: those of the MUF path's mode of that order,
// else the two of its multi-hop modes, else the long-path rule's.
struct PointSet {
  int count = 0;
  std::array<const ItuControlPoint*, 2> points{};
};

PointSet PointsForHops(const ItuPath& path, int hops) {
  for (int i = 0; i < path.modeCount; ++i) {
    const ItuHopMode& mode = path.modes[std::size_t(i)];
    if (mode.hops == hops) return {mode.pointCount, {&mode.points[0], &mode.points[1]}};
  }
  if (path.modeCount > 0) {
    const ItuHopMode& last = path.modes[std::size_t(path.modeCount - 1)];
    if (last.pointCount == 2) return {2, {&last.points[0], &last.points[1]}};
  }
  return {2, {&path.longPoints[0], &path.longPoints[1]}};
}

// The points the whole path's figures (fH, fL, the deciles' latitude) are read at: the lowest
// mode's, or the long-path rule's.
PointSet PathPoints(const ItuPath& path) {
  if (path.modeCount > 0) return PointsForHops(path, path.modes[0].hops);
  return {2, {&path.longPoints[0], &path.longPoints[1]}};
}

struct ControlLayer {
  F2LayerValues layer;
  double foE = 0;
  F2HopTerms terms;
};

ControlLayer LayerAt(const SignalPath& path, const ItuControlPoint& cp, float hour) {
  ControlLayer at;
  const double utc = std::fmod(std::fmod(double(hour), 24.0) + 24.0, 24.0);
  at.layer = EvaluateF2Layer(cp.place, path.muf.month, path.muf.sunspotNumber, utc);
  const GeoPoint point{cp.latitude, cp.longitude};
  at.foE =
      CriticalFrequencyE(cp.latitude, path.muf.sun.declination, ZenithAngle(path.muf.sun, point, hour), path.muf.flux);
  at.terms = ComputeF2HopTerms(at.layer.m3000, at.layer.foF2, at.foE);
  return at;
}

// The geometry of a mode of `hops` hops reflected at heightKm: its elevation, its incidence at
// 110 km and its slant range; false when it lies too far below the lowest elevation. Just below
// it the mode fades (fadeLoss) rather than vanishing, so that a falling reflection height does
// not take the mode's field away in one step.
bool ModeGeometry(const SignalPath& path, SignalLayer layer, int hops, double heightKm, SignalMode& mode) {
  mode.layer = layer;
  mode.hops = hops;
  const double hopKm = path.lengthKm / hops;
  mode.elevation = Elevation(hopKm, heightKm);
  mode.fadeLoss = std::max(0.0, (kLowestElevation - mode.elevation) * kFadeSlopePerRadian);
  if (mode.fadeLoss >= kFadeCeiling) return false;
  mode.incidence = Incidence(mode.elevation, kELayerHeightKm);
  mode.slantKm = SlantRange(hops, hopKm, mode.elevation);
  return true;
}

// P.533's Lh of a mode at an hour: the mean over the path's auroral points.
double AuroralLossOf(const SignalPath& path, float hour, double hopKm) {
  if (path.auroralPointCount == 0) return 0;
  double sum = 0;
  for (int i = 0; i < path.auroralPointCount; ++i) {
    sum += AuroralLossDb(path.auroralGeomagneticLatitude[std::size_t(i)], path.auroralLatitude[std::size_t(i)],
                         path.muf.month, double(hour) + path.midLongitudeHours, hopKm);
  }
  return sum / path.auroralPointCount;
}

void AddEModes(const SignalPath& path, float hour, double foE, SignalHour& out) {
  if (path.muf.eHopCount == 0) return;
  const int lowest = int(std::ceil(path.lengthKm / itu::kLongestEHopKm - 1e-9));
  for (int hops = std::max(lowest, 1); hops <= std::max(lowest, 1) + kExtraModes && out.modeCount < 3; ++hops) {
    SignalMode mode;
    if (!ModeGeometry(path, SignalLayer::kE, hops, kELayerHeightKm, mode)) continue;
    mode.muf = BasicMufE(foE, path.lengthKm / hops);
    mode.auroralLoss = AuroralLossOf(path, hour, path.lengthKm / hops);
    AddPenetrationPoints(path, path.muf.sun, hour, mode);
    out.modes[std::size_t(out.modeCount++)] = mode;
  }
}

// The layer at a control point, evaluated once an hour however many modes read it.
struct LayerCache {
  int count = 0;
  std::array<const ItuControlPoint*, 6> points{};
  std::array<ControlLayer, 6> layers{};
};

const ControlLayer& CachedLayer(const SignalPath& path, const ItuControlPoint* cp, float hour, LayerCache& cache) {
  for (int i = 0; i < cache.count; ++i) {
    if (cache.points[std::size_t(i)] == cp) return cache.layers[std::size_t(i)];
  }
  const std::size_t at = std::size_t(std::min(cache.count, int(cache.points.size()) - 1));
  cache.points[at] = cp;
  cache.layers[at] = LayerAt(path, *cp, hour);
  cache.count = int(at) + 1;
  return cache.layers[at];
}

// P.533 section 5.1: the reflection height from M(3000)F2 of the control point of the lowest
// foF2, at most 500 km. Where two points' foF2 lie within kHeightBlendMhz of each other their
// heights are mixed by the difference, so that the height does not jump when the two trade
// places (as they do when the sun rises at one of them).
double ReflectionHeight(const ControlLayer* const layers[2], int count) {
  const auto heightAt = [&](int i) { return std::min(1490 / layers[i]->layer.m3000 - 176, 500.0); };
  if (count < 2) return heightAt(0);
  const double gap = layers[1]->layer.foF2 - layers[0]->layer.foF2;
  const double firstShare = std::clamp(0.5 + gap / (2 * kHeightBlendMhz), 0.0, 1.0);
  return firstShare * heightAt(0) + (1 - firstShare) * heightAt(1);
}

// The fewest hops the layer carries: of the MUF path's mode that carries its MUF, else of hops
// of at most dmax at the long-path rule's points.
int LowestF2Hops(const SignalPath& path, float hour, const SignalHour& out, LayerCache& cache) {
  if (out.muf.f2Hops > 0) return out.muf.f2Hops;
  double dmax = itu::kHopModesUpToKm;
  const PointSet set = PointsForHops(path.muf, 0);
  for (int i = 0; i < set.count; ++i)
    dmax = std::min(dmax, CachedLayer(path, set.points[std::size_t(i)], hour, cache).terms.dmax);
  return std::max(1, int(std::ceil(path.lengthKm / dmax - 1e-9)));
}

// The shortest dmax of a mode's control points, at most the hop modes' own limit.
double ShortestDmax(const ControlLayer* const layers[2], int count) {
  double dmax = itu::kHopModesUpToKm;
  for (int i = 0; i < count; ++i) dmax = std::min(dmax, layers[i]->terms.dmax);
  return dmax;
}

// The lowest basic F2 MUF of a mode's control points for hops of hopKm.
double LowestBasicMufF2(const PointSet& set, const ControlLayer* const layers[2], double hopKm) {
  double muf = std::numeric_limits<double>::infinity();
  for (int i = 0; i < set.count; ++i) {
    muf = std::min(
        muf, BasicMufF2(layers[i]->terms, layers[i]->layer.foF2, set.points[std::size_t(i)]->gyrofrequency, hopKm));
  }
  return muf;
}

void AddF2Modes(const SignalPath& path, float hour, double foE, SignalHour& out) {
  LayerCache cache;
  const int lowest = LowestF2Hops(path, hour, out, cache);
  // Hops a little longer than the layer carries at this hour fade out rather than vanish: a
  // mode lost as dmax shrinks past its hop length would otherwise take its field with it in
  // one step.
  const int fewestByLength = std::max(1, int(std::ceil(path.lengthKm / itu::kHopModesUpToKm - 1e-9)));
  int added = 0;
  bool carriesShownMuf = false;
  for (int hops = std::min(fewestByLength, lowest); hops <= kMostF2Hops && added <= kExtraModes; ++hops) {
    const PointSet set = PointsForHops(path.muf, hops);
    const ControlLayer* layers[2] = {};
    for (int i = 0; i < set.count; ++i) layers[i] = &CachedLayer(path, set.points[std::size_t(i)], hour, cache);
    const double height = ReflectionHeight(layers, set.count);
    SignalMode mode;
    if (!ModeGeometry(path, SignalLayer::kF2, hops, height, mode)) continue;
    const double hopKm = path.lengthKm / hops;
    if (hops < lowest) {
      mode.fadeLoss += std::max(0.0, kBeyondReachSlope * (hopKm / ShortestDmax(layers, set.count) - 1));
      if (mode.fadeLoss >= kFadeCeiling) continue;
    }
    // The lowest mode the layer and the elevation fully allow carries the path's F2 MUF, the
    // MUF the forecast shows, so that a band's above-MUF loss starts where the shown MUF says.
    if (!carriesShownMuf && mode.fadeLoss == 0 && hops >= lowest) {
      carriesShownMuf = true;
      mode.muf = out.muf.f2Muf;
    } else {
      mode.muf = LowestBasicMufF2(set, layers, hopKm);
    }
    // An F2 mode on a path the E layer can carry is screened below 1.05 foE sec(i110).
    if (path.muf.eHopCount > 0) mode.screening = kScreeningFactor * foE / std::cos(mode.incidence);
    mode.auroralLoss = AuroralLossOf(path, hour, hopKm);
    AddPenetrationPoints(path, path.muf.sun, hour, mode);
    if (out.modeCount < int(out.modes.size())) out.modes[std::size_t(out.modeCount++)] = mode;
    if (hops >= lowest) ++added;
  }
}

// P.533 section 5.3: the lower reference frequency fL by day from the sun at the 90 km
// penetration points of `hops` equal hops.
double DayLowerReference(const SignalPath& path, float hour, int hops) {
  const double hopKm = path.lengthKm / hops;
  const double elevation = Elevation(hopKm, kLongReflectionHeightKm);
  const double incidence = Incidence(elevation, kLongPenetrationHeightKm);
  const double entryKm = kR * (kHalfPi - elevation - incidence);
  double sum = 0;
  for (int hop = 0; hop < hops; ++hop) {
    for (double km : {hop * hopKm + entryKm, (hop + 1) * hopKm - entryKm}) {
      const double c = std::cos(ZenithAngle(path.muf.sun, PointAlong(path, km), hour));
      if (c > 0) sum += std::sqrt(c);
    }
  }
  const double slant = SlantRange(hops, hopKm, elevation);
  return 5.3 * std::sqrt((1 + 0.009 * path.sunspotNumber) * sum / (std::cos(incidence) * std::log(9.5e6 / slant))) -
         path.gyrofrequency;
}

// fL over hops of up to 3,000 km, at least its night value sqrt(D / 3000). P.533 takes the
// fewest such hops, and its sum over their points then steps each time the length passes a
// multiple of 3,000 km (at 9,000 km, where the long-path method takes over); the program runs
// straight from the value of n hops at n times 3,000 km to that of n + 1 at the next multiple.
double LowerReference(const SignalPath& path, float hour) {
  const double share = path.lengthKm / kLongReferenceHopKm;
  const int hops = std::max(1, int(std::floor(share)));
  const double fraction = std::clamp(share - hops, 0.0, 1.0);
  double day = DayLowerReference(path, hour, hops);
  if (fraction > 0) day += fraction * (DayLowerReference(path, hour, hops + 1) - day);
  return std::max(day, std::sqrt(path.lengthKm / 3000));
}

void PrepareLongPath(const SignalPath& path, float hour, SignalHour& out) {
  int hops = std::max(1, int(std::ceil(path.lengthKm / itu::kHopModesUpToKm - 1e-9)));
  double elevation = Elevation(path.lengthKm / hops, kLongReflectionHeightKm);
  if (elevation < kLowestElevation) elevation = Elevation(path.lengthKm / ++hops, kLongReflectionHeightKm);
  out.longHops = hops;
  out.longElevation = elevation;
  out.longSlantKm = SlantRange(hops, path.lengthKm / hops, elevation);
  // fM = K fB, K from the hour's MUF against the day's (P.533 eq. 30).
  const double fb = std::max(double(out.muf.f2Muf), 0.1);
  const double noon = std::max(path.dayHighestMuf, fb);
  const double w = 0.1 + 0.1 * path.wxyShare, x = 1.2 - 1.0 * path.wxyShare, y = 0.6 - 0.2 * path.wxyShare;
  const double k = 1.2 + w * fb / noon + x * (std::cbrt(noon / fb) - 1) + y * std::pow(path.dayLowestMuf / noon, 2);
  out.upperReference = k * fb;
  out.lowerReference = LowerReference(path, hour);
}

// The loss of a mode above its basic MUF: P.533's step, reached over the first
// kAboveMufStepWidth of f / MUF - 1 so that a band the MUF passes does not jump by it, and a
// straight rise in f / MUF - 1 up to a ceiling (P.533's form of section 5.2.1, its constants
// chosen on the reference months; see signal_constants.h).
double AboveMufLoss(double f, double muf) {
  if (f <= muf) return 0;
  const double over = f / std::max(muf, 0.1) - 1;
  const double step = kAboveMufStep * std::min(over / kAboveMufStepWidth, 1.0);
  return std::min(step + kAboveMufSlope * over, kAboveMufCeiling);
}

double AbsorptionOfMode(const SignalPath& path, const SignalMode& mode, double f) {
  const double fv = f * std::cos(mode.incidence);
  double absorption = 0;
  for (int j = 0; j < mode.points; ++j) {
    absorption += mode.absorption[std::size_t(j)] * PenetrationFactor(fv / mode.foE[std::size_t(j)]);
  }
  absorption /= std::max(mode.points, 1);
  return mode.hops * (1 + 0.0067 * path.sunspotNumber) * absorption * kAbsorptionScale /
         (std::pow(f + path.longitudinalGyrofrequency, 2) * std::cos(mode.incidence));
}

struct ModeSignal {
  double fieldDbuv = -std::numeric_limits<double>::infinity();
  int index = -1;
};

// The field of the short-path method (P.533 section 5.2), dB(1 uV/m), the modes' powers summed;
// index names the strongest mode.
ModeSignal ShortPathField(const SignalPath& path, const SignalHour& hour, double f) {
  const double pt = Db(path.station.powerW / 1000);
  double sum = 0, strongest = -std::numeric_limits<double>::infinity();
  ModeSignal result;
  for (int m = 0; m < hour.modeCount; ++m) {
    const SignalMode& mode = hour.modes[std::size_t(m)];
    if (mode.layer == SignalLayer::kF2 && f <= mode.screening) continue;
    const double li = AbsorptionOfMode(path, mode, f);
    const double lm = AboveMufLoss(f, mode.muf);
    const double lg = kGroundLossPerReflection * (mode.hops - 1);
    const double lb = 32.45 + 20 * std::log10(f) + 20 * std::log10(mode.slantKm) + li + lm + lg + mode.auroralLoss +
                      mode.fadeLoss + kOtherLosses;
    const double gt = AntennaGainDbi(path.station, true, mode.elevation, f);
    const double field = 136.6 + pt + gt + 20 * std::log10(f) - lb;
    // The receiving antenna's gain at this mode's elevation, carried in the field so that the
    // modes add as the receiver hears them.
    const double heard = field + AntennaGainDbi(path.station, false, mode.elevation, f);
    sum += Power(heard);
    if (heard > strongest) {
      strongest = heard;
      result.index = m;
    }
  }
  if (result.index >= 0) result.fieldDbuv = Db(sum);
  return result;
}

// The field of the long-path method (P.533 section 5.3) with the receiving antenna's gain.
double LongPathField(const SignalPath& path, const SignalHour& hour, double f) {
  const double fh = path.gyrofrequency;
  const double fm = hour.upperReference + fh, fl = hour.lowerReference + fh, ff = f + fh;
  const double share = fm * fm / (fm * fm + fl * fl) * (fl * fl / (ff * ff) + ff * ff / (fm * fm));
  const double e0 = 139.6 - 20 * std::log10(hour.longSlantKm);
  const double d = path.lengthKm / kR;
  const double focusing = std::min(10 * std::log10(d / std::max(std::fabs(std::sin(d)), 1e-9)), 15.0);
  const double pt = Db(path.station.powerW / 1000);
  return e0 * (1 - share) - 30 + pt + AntennaGainDbi(path.station, true, hour.longElevation, f) + focusing -
         kLongPathOtherLosses + AntennaGainDbi(path.station, false, hour.longElevation, f) - kLongPathExtraLoss;
}

// P.842 Table 2: the signal's day-to-day decile deviations by f / MUF, higher at 60 degrees
// geomagnetic and beyond.
void DayToDayDeciles(double ratio, bool highLatitude, double& upper, double& lower) {
  constexpr double kEdges[9] = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 3.0, 4.0};
  constexpr double kLower[2][10] = {{8, 12, 13, 10, 8, 8, 8, 7, 6, 5}, {11, 16, 17, 13, 11, 11, 11, 9, 8, 7}};
  constexpr double kUpper[2][10] = {{6, 8, 12, 13, 12, 9, 9, 8, 7, 7}, {9, 11, 12, 13, 12, 9, 9, 8, 7, 7}};
  int column = 0;
  while (column < 9 && ratio > kEdges[column]) ++column;
  upper = kUpper[highLatitude ? 1 : 0][column];
  lower = kLower[highLatitude ? 1 : 0][column];
}

}  // namespace

SignalPath PrepareSignalPath(float txLatitude, float txLongitude, float pathAngle, float bearing,
                             const ItuConditions& conditions, const Station& station) {
  SignalPath path;
  path.muf = PrepareItuPath(txLatitude, txLongitude, pathAngle, bearing, conditions);
  path.station = station;
  if (!path.muf.valid) return path;
  path.valid = true;
  path.txLatitude = txLatitude;
  path.txLongitude = txLongitude;
  path.bearing = bearing;
  path.lengthKm = path.muf.lengthKm;
  const GeoPoint rx = DestinationPoint(txLatitude, txLongitude, pathAngle, bearing);
  path.rxLatitude = rx.latitude;
  path.rxLongitude = rx.longitude;
  path.sunspotNumber = std::min(path.muf.sunspotNumber, kSaturationSunspotNumber);
  const double heightRatio = std::pow((kR + 300) / (kR + 100), 3);
  const PointSet points = PathPoints(path.muf);
  for (int i = 0; i < points.count; ++i) {
    const ItuControlPoint& cp = *points.points[std::size_t(i)];
    const double dip = DipOf(cp.modifiedDip, cp.latitude);
    path.gyrofrequency += cp.gyrofrequency / points.count;
    path.longitudinalGyrofrequency += std::fabs(cp.gyrofrequency * heightRatio * std::sin(dip)) / points.count;
    if (std::atan(std::tan(std::fabs(dip)) / 2) >= kHighGeomagneticLatitude) path.highLatitude = true;
  }
  const double eastLongitude = -double(rx.longitude);
  AtmosphericNoiseAt1MhzOfBlocks(path.muf.month, rx.latitude, eastLongitude, path.rxNoiseAt1Mhz);
  path.rxLongitudeHours = eastLongitude / kPi * 12;
  const GeoPoint middle = PointAlong(path, path.lengthKm / 2);
  path.midLongitudeHours = -double(middle.longitude) / kPi * 12;
  std::array<double, 3> auroralKm = {path.lengthKm / 2, kAuroralPointFromEndKm, path.lengthKm - kAuroralPointFromEndKm};
  path.auroralPointCount = path.lengthKm <= 2 * kAuroralPointFromEndKm ? 1 : 3;
  for (int i = 0; i < path.auroralPointCount; ++i) {
    const GeoPoint point = PointAlong(path, auroralKm[std::size_t(i)]);
    path.auroralLatitude[std::size_t(i)] = point.latitude;
    path.auroralGeomagneticLatitude[std::size_t(i)] = GeomagneticLatitudeOf(point.latitude, point.longitude);
  }
  path.dayLowestMuf = std::numeric_limits<double>::infinity();
  for (int h = 0; h < 24; ++h) {
    const double muf = EvaluateItuPathAtHour(path.muf, float(h)).f2Muf;
    path.dayLowestMuf = std::min(path.dayLowestMuf, muf);
    path.dayHighestMuf = std::max(path.dayHighestMuf, muf);
  }
  // The course at the midpoint, for P.533's W, X and Y: 0 east-west, 1 north-south.
  const GeoPoint mid = PointAlong(path, path.lengthKm / 2);
  const GreatCirclePath onward = GreatCircle(mid.latitude, rx.latitude, mid.longitude, rx.longitude);
  path.wxyShare = std::fabs(std::cos(double(onward.bearing)));
  return path;
}

SignalHour PrepareSignalHour(const SignalPath& path, float hour) {
  SignalHour out;
  out.hour = hour;
  if (!path.valid || !std::isfinite(hour)) return out;
  out.muf = EvaluateItuPathAtHour(path.muf, hour);
  double foE = std::numeric_limits<double>::infinity();
  for (int i = 0; i < path.muf.eHopCount; ++i) {
    const ItuControlPoint& cp = path.muf.ePoints[std::size_t(i)];
    foE =
        std::min(foE, CriticalFrequencyE(cp.latitude, path.muf.sun.declination,
                                         ZenithAngle(path.muf.sun, {cp.latitude, cp.longitude}, hour), path.muf.flux));
  }
  const PointSet points = PathPoints(path.muf);
  out.rxFoF2 = LayerAt(path, *points.points[std::size_t(points.count - 1)], hour).layer.foF2;
  AddEModes(path, hour, foE, out);
  AddF2Modes(path, hour, foE, out);
  if (path.lengthKm > kShortMethodUpToKm) PrepareLongPath(path, hour, out);
  return out;
}

double ModeAbsorptionDb(const SignalPath& path, const SignalHour& hour, int mode, double frequency) {
  if (mode < 0 || mode >= hour.modeCount) return 0;
  return AbsorptionOfMode(path, hour.modes[std::size_t(mode)], frequency);
}

double ReliabilityOf(double snrDbHz, double upper, double lower, double requiredDbHz) {
  constexpr double kDecileSigmas = 1.2816;
  const double sigma = std::max(snrDbHz >= requiredDbHz ? lower : upper, 0.1) / kDecileSigmas;
  return 0.5 * std::erfc((requiredDbHz - snrDbHz) / (sigma * std::sqrt(2.0)));
}

SignalFigures EvaluateSignal(const SignalPath& path, const SignalHour& hour, double f) {
  SignalFigures figures;
  if (!path.valid || !(f > 0) || !std::isfinite(f)) return figures;
  const ModeSignal shortField = ShortPathField(path, hour, f);
  double field = shortField.fieldDbuv;
  if (shortField.index >= 0) {
    const SignalMode& mode = hour.modes[std::size_t(shortField.index)];
    figures.mode = std::to_string(mode.hops) + (mode.layer == SignalLayer::kE ? "E" : "F2");
    figures.elevation = mode.elevation;
  }
  if (path.lengthKm > kShortMethodUpToKm && hour.longHops > 0) {
    // P.533's long-path field, never stronger than the hops' own field with their absorption
    // and above-MUF loss, which the long-path method leaves out (its own fall starts only at
    // fM, well above the MUF). The bound holds at every frequency, so that a band does not
    // gain strength as the MUF falls below it.
    double longField = LongPathField(path, hour, f);
    const bool longIsWeaker = !std::isfinite(field) || longField <= field;
    if (!longIsWeaker) longField = field;
    if (path.lengthKm > kLongMethodFromKm || !std::isfinite(field)) {
      if (longIsWeaker) {
        field = longField;
        figures.mode = std::to_string(hour.longHops) + "F2";
        figures.elevation = hour.longElevation;
      }
    } else {
      // Between 7,000 and 9,000 km the two methods are blended in 10^(E / 100) (P.533 5.4).
      const double share = (path.lengthKm - kShortMethodUpToKm) / (kLongMethodFromKm - kShortMethodUpToKm);
      field = 100 * std::log10(std::pow(10.0, field / 100) +
                               share * (std::pow(10.0, longField / 100) - std::pow(10.0, field / 100)));
    }
  }
  if (!std::isfinite(field)) return figures;
  figures.hasMode = true;
  // P.533 section 6: the power available from a lossless antenna, the gain already in the field.
  figures.signalDbw = field - 20 * std::log10(f) - 107.2;
  const double localHour = double(hour.hour) + path.rxLongitudeHours;
  const NoiseFigure atmospheric =
      AtmosphericNoise(path.muf.month, path.rxNoiseAt1Mhz, path.rxLatitude < 0, localHour, f);
  const NoiseFigure manMade = ManMadeNoise(path.station.noise, f);
  NoiseFigure galactic = GalacticNoise(f);
  if (f <= hour.rxFoF2) galactic.median = -1000;
  const NoiseFigure noise = CombineNoise(atmospheric, manMade, galactic);
  figures.noiseDbwHz = noise.median - 204;
  figures.snrDbHz = figures.signalDbw - figures.noiseDbwHz;
  double upper = 0, lower = 0;
  DayToDayDeciles(f / std::max(double(hour.muf.muf), 0.1), path.highLatitude, upper, lower);
  figures.snrUpper = std::sqrt(noise.lower * noise.lower + upper * upper + kHourUpperDecile * kHourUpperDecile);
  figures.snrLower = std::sqrt(noise.upper * noise.upper + lower * lower + kHourLowerDecile * kHourLowerDecile);
  figures.reliability =
      ReliabilityOf(figures.snrDbHz, figures.snrUpper, figures.snrLower, path.station.requiredSnrDbHz);
  return figures;
}
