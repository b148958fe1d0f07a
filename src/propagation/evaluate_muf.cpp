// The MUF of a path at one hour: the lowest of the hop-midpoint values of the model.
//
// The work is split in two: PrepareMufPath computes every hop value that does not depend on
// the hour (midpoints, sun times, illumination constants, geomagnetic terms), and
// EvaluateMufAtHour finishes the hop values for one hour. The steps and their order are those
// of the model, so a prepared path gives exactly the figures of a single evaluation.
//
// Notation: phiM, lambdaM are a hop midpoint (latitude, west-positive longitude); sPhi, cPhi
// the sine and cosine of phiM; geoLat the midpoint's geomagnetic latitude. Every named value is
// stored as a float; each formula runs in double. Unnamed 32-bit literals are fit coefficients.
#include <cmath>
#include <limits>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "geo/great_circle.h"
#include "propagation/muf_model.h"
#include "propagation/propagation_constants.h"
#include "sun/sun_times.h"

using namespace propagation;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

float Store(double value) { return static_cast<float>(value); }

double Sign(double x) { return double((x > 0.0) - (x < 0.0)); }

// x limited to +-kExpLimit, so that exp(x) and exp(-x) stay inside the 32-bit range.
double LimitExponent(double x) { return std::fabs(x) > kExpLimit ? kExpLimit * Sign(x) : x; }

// Sun values at the hop midpoints, carried from one hop to the next within one path.
struct SunValues {
  float sunrise = 0;    // UTC hours
  float sunset = 0;     // UTC hours
  float dayLength = 0;  // hours
};

// Step (e), the part without the hour: U, P, A, G and Gmin, or a dark midpoint.
void PrepareIllumination(float declination, float phiM, SunValues& sun, HopTerms& hop) {
  const float c = Store(std::cos(double(declination) + phiM));
  hop.dark = true;
  if (!(c > kIlluminationThreshold)) {
    sun.dayLength = 0;  // stays 0 for the following hops unless SunTimes replaces it
    return;
  }
  // A day length of 0 here is a value carried from a midpoint where the sun never rose or set
  // (or from the start); the formulas below would divide by it. The midpoint is taken as dark,
  // like the branch above, which is also the limit of I as the day length goes to 0: I = 0,
  // Kd = 1, a finite hop value.
  if (sun.dayLength == 0.0f) return;
  hop.dark = false;

  const double dayLength = sun.dayLength;
  hop.u = Store(9.7f * std::pow(std::fabs(double(c)), double(9.6f)));
  if (hop.u < 0.1f) hop.u = 0.1f;
  float t = Store(dayLength / hop.u);
  hop.p = Store(geo::kPi / t);
  hop.a = Store(std::cos(0.85714f * (double(declination) + phiM)) / (double(hop.p) * hop.p + 1.0));
  t = Store(LimitExponent(t));
  hop.g = Store((std::exp(-double(t)) + 1.0) * hop.p * hop.a);
  hop.gMin = Store(std::exp((dayLength - 24.0) / 2.0) * hop.g);
}

bool IsDayAt(float hour, const HopTerms& hop) {
  if (hop.sunset >= hop.sunrise) {
    return (double(hour) - hop.sunrise) * (double(hop.sunset) - hour) > 0.0;
  }
  return !((double(hour) - hop.sunset) * (double(hop.sunrise) - hour) > 0.0);
}

// Illumination term I and time-of-day factor Kd at one midpoint and hour.
struct Illumination {
  float term = 0;
  float timeFactor = 1;
};

Illumination IlluminateAt(const HopTerms& hop, float hour) {
  Illumination result;
  if (hop.dark) return result;  // I = 0, Kd = 1
  const double dayLength = hop.dayLength;
  if (IsDayAt(hour, hop)) {
    float h = hour;
    if (hop.sunrise > hour) h = Store(h + 24.0);
    const float theta = Store((double(h) - hop.sunrise) / dayLength * geo::kPi);
    const float x = Store(LimitExponent((double(hop.sunrise) - h) / hop.u));
    result.term = Store((std::sin(double(theta)) + (std::exp(double(x)) - std::cos(double(theta))) * hop.p) * hop.a);
    result.timeFactor = Store(1.11f - 0.01f * dayLength);
    if (result.term < hop.gMin) result.term = hop.gMin;
  } else {
    float h = hour;
    if (hop.sunset > hour) h = Store(h + 24.0);
    const float thetaN = Store(((double(h) - hop.sunset) / (24.01f - dayLength) * 14.0 + 1.0) * geo::kTwoPi / 15.0);
    const float x = Store((double(hop.sunset) - h) / 2.0);
    float kd = 1.0195f;
    for (int j = 1; j <= 6; ++j) {
      const FourierPair& pair = NightCoefficients[j - 1];
      kd = Store((std::sin(double(j) * thetaN) * pair.sine + kd) + std::cos(double(j) * thetaN) * pair.cosine);
    }
    result.timeFactor = kd;
    result.term = Store(std::exp(double(x)) * hop.g);
  }
  return result;
}

// Step (g): M, w and Z of a midpoint of geomagnetic latitude at least 55 degrees in size.
void PrepareHighLatitude(const MufInputs& in, float geoLat, float cPhi, float sLambda, float dayLength, HopTerms& hop) {
  const double s = in.sunspotNumber;
  const float tau = Store(double(dayLength) * geo::kPi / 12.0);
  const float s2 = Store(std::sin(in.declination / 2.0));
  const double sinG = std::sin(double(geoLat));
  const double cosG = std::cos(double(geoLat));

  hop.m = Store(std::sqrt(3.0 * sinG * sinG + 1.0) * 0.3789f - 0.5f);
  float q = Store(std::pow((0.001f * s + 0.2f) * sinG * cosG + 2.2f, 6.0));
  q = Store(LimitExponent(q));
  hop.w = Store(std::exp(-double(q)));

  const double cosDecl = std::cos(double(in.declination));
  if (geoLat < 0.0f) {
    const float v = DegToRad(-23.5f);
    const float eta = Store(std::exp((std::cos(std::cos(double(tau)) * v + geoLat) - cosG) * double(-1.2f)));
    hop.z = Store((0.012f * s + 2.0) * (0.3f * double(s2) + 1.0) * eta);
    return;
  }
  float psi;
  if (cosG == 0.0) {
    psi = Store(Sign(double(cPhi) * sLambda) * geo::kHalfPi);
  } else {
    psi = Store(geo::kHalfPi - ArcCos(Store(double(cPhi) * sLambda / cosG)));
  }
  const float a = Store(std::sin(double(psi)));
  const float b = Store(std::sin(psi / 2.0));
  const float c4 = Store(std::pow(std::cos(psi / 2.0 - 0.1570796325), 4.0));
  float eta = Store(((double(b) - a) * 0.5f - std::pow(double(b), 8.0)) * s2);
  eta = Store(eta - (double(s2) + 1.0) * cosDecl * Sign(a) * std::sqrt(std::fabs(double(a))) * std::exp(-4.0 * b * b));
  float z = Store((0.02f * s + 2.5f) + cosDecl * ((0.002f * s + 1.3f) * c4 + 0.5));
  z = Store(z + (0.005f * s + 1.3f) * std::cos(tau - (double(eta) + 1.0) * geo::kPi));
  hop.z = Store(((1.0 - double(s2) * s2) * 0.4f + 1.0) * z * std::exp(-double(s2) * c4));
}

// Every input but the hour is finite.
bool PathInputsFinite(const MufInputs& in) {
  const float values[] = {in.declination, in.equationOfTime, in.txLatitude,    in.txLongitude,      in.rxLatitude,
                          in.pathAngle,   in.bearing,        in.sunspotNumber, in.pathLengthFactor, in.seasonFactor};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

MufPath PrepareMufPath(const MufInputs& in) {
  MufPath path;
  if (!PathInputsFinite(in)) return path;
  path.valid = true;
  path.hopCount = in.hopCount < 1 ? 1 : (in.hopCount > MaxHopCount ? MaxHopCount : in.hopCount);
  path.declination = in.declination;
  path.sunspotNumber = in.sunspotNumber;
  path.pathLengthFactor = in.pathLengthFactor;
  path.seasonFactor = in.seasonFactor;
  const int hops = path.hopCount;

  SunValues sun;
  for (int hopIndex = 0; hopIndex < hops; ++hopIndex) {
    HopTerms& hop = path.hops[hopIndex];
    // (a), (b): k counts half-hops; the midpoint of hop (k + 1) / 2, from the transmitter.
    const int k = 2 * hopIndex + 1;
    const float f = Store(double(k) / (2.0 * hops));
    const float d = Store(double(in.pathAngle) * f);
    const GeoPoint mid = DestinationPoint(in.txLatitude, in.txLongitude, d, in.bearing);

    // (c) Sun times at the midpoint; where the sun never rises or sets, some values carry over.
    SunTimes(mid.latitude, mid.longitude, {in.declination, in.equationOfTime}, sun.sunrise, sun.sunset, sun.dayLength);

    // (d), (e)
    const float sPhi = Store(std::sin(double(mid.latitude)));
    const float cPhi = Store(std::cos(double(mid.latitude)));
    const float sLambda = Store(std::sin(double(mid.longitude) - kPoleLongitude));
    PrepareIllumination(in.declination, mid.latitude, sun, hop);
    hop.sunrise = sun.sunrise;
    hop.sunset = sun.sunset;
    hop.dayLength = sun.dayLength;

    // (f) Geomagnetic latitude of the midpoint.
    const float sGeo = Store(kPoleLatitudeSine * double(sPhi) +
                             kPoleLatitudeCosine * std::cos(double(mid.longitude) - kPoleLongitude) * cPhi);
    const float geoLat = Store(geo::kHalfPi - ArcCos(sGeo));

    // (g)
    hop.highLatitude = std::fabs(geoLat) >= kHighGeomagneticLatitude;
    if (hop.highLatitude) PrepareHighLatitude(in, geoLat, cPhi, sLambda, sun.dayLength, hop);

    // (i) ... (k): day-length, hemisphere and midpoint-latitude factors.
    hop.dayLengthFactor = 1.0 - std::exp((double(sun.dayLength) - 24.0) / 3.0) * 0.1f;
    hop.hemisphereFactor = (1.0 - Sign(in.txLatitude) * Sign(in.rxLatitude)) * 0.1f + 1.0;
    hop.latitudeFactor = 1.0 - (Sign(std::fabs(double(sPhi)) - cPhi) * 0.1f + 0.1f);
  }
  return path;
}

float EvaluateMufAtHour(const MufPath& path, float hour) {
  if (!path.valid || !std::isfinite(hour)) return kNaN;
  const double s = path.sunspotNumber;
  float muf = MufCeiling;
  for (int hopIndex = 0; hopIndex < path.hopCount; ++hopIndex) {
    const HopTerms& hop = path.hops[hopIndex];
    const Illumination light = IlluminateAt(hop, hour);

    // (h) Core term. Within 0.18 degree below the illumination threshold the cosine in A turns
    // negative and so would I; taken as 0 there, so that its square root exists.
    const double term = light.term > 0.0f ? double(light.term) : 0.0;
    float value = Store(std::sqrt((0.814f * s + 22.23f) * std::sqrt(term) + 6.0) + hop.m);
    value = Store(hop.dayLengthFactor * value);
    value = Store(hop.hemisphereFactor * value);
    value = Store(hop.latitudeFactor * value);

    // (l) Auroral-zone blend.
    if (hop.highLatitude) {
      const float y = Store((1.0 - hop.w) * double(value) * value / 8.12f + double(hop.w) * 0.66f * hop.z);
      if (y >= 0.0f) value = Store(std::sqrt(double(y)) * 2.85f);
    }

    // (m) Path-length, sunspot, season and time-of-day factors.
    const float bracket = Store((1.3022f - 0.00156f * s) * path.seasonFactor * light.timeFactor);
    value = Store(double(path.pathLengthFactor) * value * bracket);

    // (n) A hop value that cannot be formed makes the whole path's MUF unknown.
    if (std::isnan(value)) return kNaN;
    if (muf > value) muf = value;
  }
  return muf;
}

float EvaluateMuf(const MufInputs& inputs) { return EvaluateMufAtHour(PrepareMufPath(inputs), inputs.hour); }

float ComputeFot(float muf, float hour, const FotRows& rows, const FotRatioTable& table) {
  return Store(double(muf) * LookUpFotRatio(hour, rows, table));
}
