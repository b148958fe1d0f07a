#include "sun/sun_times.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "sun/sun_constants.h"

// Notation: a[i] is coefficient a(i+1) of the series; sk, ck are sin kx and cos kx.

SunPositionValues SunPosition(float dayOfYear) {
  const auto& a = sun::SunCoefficients;
  const float x = static_cast<float>(dayOfYear * geo::kTwoPi / sun::kYearLength);
  float s[5] = {}, c[5] = {};
  for (int k = 1; k <= 4; ++k) {
    s[k] = static_cast<float>(std::sin(k * double{x}));
    c[k] = static_cast<float>(std::cos(k * double{x}));
  }
  const double delta = double{sun::kDeclinationConstant} + a[0] * double{s[1]} + a[1] * double{c[1]} +
                       a[4] * double{s[2]} + a[5] * double{c[2]} + a[8] * double{s[3]} + a[9] * double{c[3]};
  const double e = double{sun::kEquationOfTimeConstant} + a[2] * double{s[1]} + a[3] * double{c[1]} +
                   a[6] * double{s[2]} + a[7] * double{c[2]} + a[10] * double{s[3]} + a[11] * double{c[3]} +
                   a[14] * double{s[4]} + a[15] * double{c[4]};
  return {DegToRad(static_cast<float>(delta)), static_cast<float>(e / sun::kMinutesPerHour)};
}

namespace {

// Brings a UTC hour into 0 ... 24: one subtraction above 24, then one addition below 0; exactly
// 0 and 24 stay. Near 180 E a sunset can reach -24.3 (a short day and a positive equation of
// time), which one addition leaves below 0; such a time, and any from a longitude outside
// -pi ... pi, is taken into the day by whole days as well.
float IntoDay(float t) {
  if (t > sun::kHoursPerDay) t = static_cast<float>(t - sun::kHoursPerDay);
  if (t < 0) t = static_cast<float>(t + sun::kHoursPerDay);
  if (t < 0 || t > sun::kHoursPerDay) {
    double r = std::fmod(double{t}, sun::kHoursPerDay);
    if (r < 0) r += sun::kHoursPerDay;
    t = static_cast<float>(r);
  }
  return t;
}

}  // namespace

SunTimesOutcome SunTimes(float latitude, float longitude, const SunPositionValues& sun, float& sunrise, float& sunset,
                         float& dayLength) {
  const float declination = sun.declination;
  const float equationOfTime = sun.equationOfTime;
  // 90 degrees as a 32-bit radian value lies just beyond pi/2, where the tangent changes sign
  // and a pole took the other hemisphere's season: a latitude is held at the pole (a NaN stays).
  const double phi = std::clamp(double{latitude}, -geo::kHalfPi, geo::kHalfPi);
  const float k = static_cast<float>(std::tan(double{declination}) * std::tan(phi));
  if (k >= 1) {
    sunset = 0;
    return SunTimesOutcome::kNeverSets;
  }
  if (k <= -1) {
    sunrise = 0;
    return SunTimesOutcome::kNeverRises;
  }
  // H is pi minus the sunrise hour angle h0 (cos h0 = -tan lat tan decl).
  const double h = ArcCos(k);
  const double perHour = sun::kRadiansPerHour;
  sunrise = IntoDay(static_cast<float>((longitude + h) / perHour - equationOfTime));
  sunset = IntoDay(static_cast<float>((longitude - h) / perHour - equationOfTime));
  dayLength = sunset > sunrise ? static_cast<float>(double{sunset} - sunrise)
                               : static_cast<float>(sun::kHoursPerDay - sunrise + sunset);
  return SunTimesOutcome::kNormal;
}

std::string FormatClock(float hours) {
  if (hours == 0) return "NONE";
  if (!(hours > 0 && hours < 100)) return "--:--:--";
  const double t = hours;
  const double hh = std::floor(t);
  const float m = static_cast<float>((t - hh) * sun::kMinutesPerHour);
  const double mm = std::floor(double{m});
  const double s = (m - mm) * 60;
  const double ss = std::floor(s);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hh), static_cast<int>(mm), static_cast<int>(ss));
  return text;
}

ShownSunTimes SunTimesShown(float latitude, float longitude, const SunPositionValues& sun) {
  ShownSunTimes times;
  float dayLength = 0;
  times.outcome = SunTimes(latitude, longitude, sun, times.sunrise, times.sunset, dayLength);
  if (times.outcome != SunTimesOutcome::kNormal) times.sunrise = times.sunset = 0;
  return times;
}
