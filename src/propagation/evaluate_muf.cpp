// The MUF of a path at one hour: the lowest of the hop-midpoint values of the model.
//
// Notation: phiM, lambdaM are a hop midpoint (latitude, west-positive longitude); sPhi, cPhi
// the sine and cosine of phiM; geoLat the midpoint's geomagnetic latitude. Every named value is
// stored as a float; each formula runs in double. Unnamed 32-bit literals are fit coefficients.
#include <cmath>
#include <limits>

#include "geo/angles.h"
#include "geo/great_circle.h"
#include "geo/geo_constants.h"
#include "propagation/muf_model.h"
#include "propagation/propagation_constants.h"
#include "sun/sun_times.h"

using namespace propagation;

namespace {

float Store(double value) { return static_cast<float>(value); }

double Sign(double x) { return double((x > 0.0) - (x < 0.0)); }

// x limited to +-kExpLimit, so that exp(x) and exp(-x) stay inside the 32-bit range.
double LimitExponent(double x) { return std::fabs(x) > kExpLimit ? kExpLimit * Sign(x) : x; }

// Sun values at the hop midpoints, carried from one hop to the next within one evaluation.
struct SunValues {
  float sunrise = 0;    // UTC hours
  float sunset = 0;     // UTC hours
  float dayLength = 0;  // hours
};

// Illumination term I and time-of-day factor Kd at one midpoint.
struct Illumination {
  float term = 0;
  float timeFactor = 1;
};

bool IsDayAt(float hour, const SunValues& sun) {
  if (sun.sunset >= sun.sunrise) {
    return (double(hour) - sun.sunrise) * (double(sun.sunset) - hour) > 0.0;
  }
  return !((double(hour) - sun.sunset) * (double(sun.sunrise) - hour) > 0.0);
}

Illumination Illuminate(float hour, float declination, float phiM, SunValues& sun) {
  Illumination result;
  const float c = Store(std::cos(double(declination) + phiM));
  // A day length of 0 here is a value carried from a midpoint where the sun never rose or set
  // (or from the start); the formulas below would divide by it. The midpoint is taken as dark,
  // like the branch below the threshold, which is also the limit of I as the day length goes
  // to 0: I = 0, Kd = 1, a finite hop value.
  if (!(c > kIlluminationThreshold) || sun.dayLength == 0.0f) {
    if (!(c > kIlluminationThreshold)) sun.dayLength = 0;
    return result;  // I = 0, Kd = 1
  }
  const double dayLength = sun.dayLength;

  float u = Store(9.7f * std::pow(std::fabs(double(c)), double(9.6f)));
  if (u < 0.1f) u = 0.1f;
  float t = Store(dayLength / u);
  const float p = Store(geo::kPi / t);
  const float a =
      Store(std::cos(0.85714f * (double(declination) + phiM)) / (double(p) * p + 1.0));
  t = Store(LimitExponent(t));
  const float g = Store((std::exp(-double(t)) + 1.0) * p * a);
  const float gMin = Store(std::exp((dayLength - 24.0) / 2.0) * g);

  if (IsDayAt(hour, sun)) {
    float h = hour;
    if (sun.sunrise > hour) h = Store(h + 24.0);
    const float theta = Store((double(h) - sun.sunrise) / dayLength * geo::kPi);
    const float x = Store(LimitExponent((double(sun.sunrise) - h) / u));
    result.term = Store((std::sin(double(theta)) + (std::exp(double(x)) - std::cos(double(theta))) * p) * a);
    result.timeFactor = Store(1.11f - 0.01f * dayLength);
    if (result.term < gMin) result.term = gMin;
  } else {
    float h = hour;
    if (sun.sunset > hour) h = Store(h + 24.0);
    const float thetaN = Store(((double(h) - sun.sunset) / (24.01f - dayLength) * 14.0 + 1.0) *
                               geo::kTwoPi / 15.0);
    const float x = Store((double(sun.sunset) - h) / 2.0);
    float kd = 1.0195f;
    for (int j = 1; j <= 6; ++j) {
      const FourierPair& pair = NightCoefficients[j - 1];
      kd = Store((std::sin(double(j) * thetaN) * pair.sine + kd) +
                 std::cos(double(j) * thetaN) * pair.cosine);
    }
    result.timeFactor = kd;
    result.term = Store(std::exp(double(x)) * g);
  }
  return result;
}

// High-latitude terms of a midpoint of geomagnetic latitude at least 55 degrees in size.
struct HighLatitudeTerms {
  float m = 0;  // added to the core term
  float w = 0;  // weight of the auroral-zone value z
  float z = 0;
};

HighLatitudeTerms HighLatitude(const MufInputs& in, float geoLat, float cPhi, float sLambda,
                               float dayLength) {
  HighLatitudeTerms terms;
  const double s = in.sunspotNumber;
  const float tau = Store(double(dayLength) * geo::kPi / 12.0);
  const float s2 = Store(std::sin(in.declination / 2.0));
  const double sinG = std::sin(double(geoLat));
  const double cosG = std::cos(double(geoLat));

  terms.m = Store(std::sqrt(3.0 * sinG * sinG + 1.0) * 0.3789f - 0.5f);
  float q = Store(std::pow((0.001f * s + 0.2f) * sinG * cosG + 2.2f, 6.0));
  q = Store(LimitExponent(q));
  terms.w = Store(std::exp(-double(q)));

  const double cosDecl = std::cos(double(in.declination));
  if (geoLat < 0.0f) {
    const float v = DegToRad(-23.5f);
    const float eta =
        Store(std::exp((std::cos(std::cos(double(tau)) * v + geoLat) - cosG) * double(-1.2f)));
    terms.z = Store((0.012f * s + 2.0) * (0.3f * double(s2) + 1.0) * eta);
  } else {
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
    eta = Store(eta - (double(s2) + 1.0) * cosDecl * Sign(a) * std::sqrt(std::fabs(double(a))) *
                          std::exp(-4.0 * b * b));
    float z = Store((0.02f * s + 2.5f) + cosDecl * ((0.002f * s + 1.3f) * c4 + 0.5));
    z = Store(z + (0.005f * s + 1.3f) * std::cos(tau - (double(eta) + 1.0) * geo::kPi));
    z = Store(((1.0 - double(s2) * s2) * 0.4f + 1.0) * z * std::exp(-double(s2) * c4));
    terms.z = z;
  }
  return terms;
}

bool AllFinite(const MufInputs& in) {
  const float values[] = {in.hour,          in.declination,   in.equationOfTime,
                          in.txLatitude,    in.txLongitude,   in.rxLatitude,
                          in.pathAngle,     in.bearing,       in.sunspotNumber,
                          in.pathLengthFactor, in.seasonFactor};
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

float EvaluateMuf(const MufInputs& in) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  if (!AllFinite(in)) return kNaN;
  const int hops = in.hopCount < 1 ? 1 : (in.hopCount > MaxHopCount ? MaxHopCount : in.hopCount);
  const double s = in.sunspotNumber;

  float muf = MufCeiling;
  SunValues sun;
  for (int k = 1; k <= 2 * hops - 1; k += 2) {
    // (a), (b): the midpoint of hop (k + 1) / 2, counted from the transmitter.
    const float f = Store(double(k) / (2.0 * hops));
    const float d = Store(double(in.pathAngle) * f);
    const GeoPoint mid = DestinationPoint(in.txLatitude, in.txLongitude, d, in.bearing);

    // (c) Sun times at the midpoint; where the sun never rises or sets, some values carry over.
    SunTimes(mid.latitude, mid.longitude, in.declination, in.equationOfTime, sun.sunrise,
             sun.sunset, sun.dayLength);

    // (d), (e)
    const float sPhi = Store(std::sin(double(mid.latitude)));
    const float cPhi = Store(std::cos(double(mid.latitude)));
    const float sLambda = Store(std::sin(double(mid.longitude) - kPoleLongitude));
    const Illumination light = Illuminate(in.hour, in.declination, mid.latitude, sun);

    // (f) Geomagnetic latitude of the midpoint.
    const float sGeo = Store(kPoleLatitudeSine * double(sPhi) +
                             kPoleLatitudeCosine * std::cos(double(mid.longitude) - kPoleLongitude) * cPhi);
    const float geoLat = Store(geo::kHalfPi - ArcCos(sGeo));

    // (g)
    const bool highLatitude = std::fabs(geoLat) >= kHighGeomagneticLatitude;
    HighLatitudeTerms high;
    if (highLatitude) high = HighLatitude(in, geoLat, cPhi, sLambda, sun.dayLength);

    // (h) ... (k): core term, day-length, hemisphere and midpoint-latitude factors.
    // Within 0.18 degree below the illumination threshold the cosine in A turns negative and
    // so would I; taken as 0 there, so that its square root exists and the hop has a value.
    const double term = light.term > 0.0f ? double(light.term) : 0.0;
    float value = Store(std::sqrt((0.814f * s + 22.23f) * std::sqrt(term) + 6.0) + high.m);
    value = Store((1.0 - std::exp((double(sun.dayLength) - 24.0) / 3.0) * 0.1f) * value);
    value = Store(((1.0 - Sign(in.txLatitude) * Sign(in.rxLatitude)) * 0.1f + 1.0) * value);
    value = Store((1.0 - (Sign(std::fabs(double(sPhi)) - cPhi) * 0.1f + 0.1f)) * value);

    // (l) Auroral-zone blend.
    if (highLatitude) {
      const float y = Store((1.0 - high.w) * double(value) * value / 8.12f +
                            double(high.w) * 0.66f * high.z);
      if (y >= 0.0f) value = Store(std::sqrt(double(y)) * 2.85f);
    }

    // (m) Path-length, sunspot, season and time-of-day factors.
    const float bracket =
        Store((1.3022f - 0.00156f * s) * in.seasonFactor * light.timeFactor);
    value = Store(double(in.pathLengthFactor) * value * bracket);

    // (n) A hop value that cannot be formed makes the whole path's MUF unknown.
    if (std::isnan(value)) return kNaN;
    if (muf > value) muf = value;
  }
  return muf;
}

float ComputeFot(float muf, float hour, const FotRows& rows, const FotRatioTable& table) {
  return Store(double(muf) * LookUpFotRatio(hour, rows, table));
}
