#include "sun/sun_altitude.h"

#include <cmath>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "sun/sun_constants.h"

GeoPoint SubsolarPoint(const SunPositionValues& sun, float utcHour) {
  constexpr double kNoonHour = 12;
  double longitude = (double{utcHour} - kNoonHour + sun.equationOfTime) * sun::kRadiansPerHour;
  if (longitude >= geo::kPi) longitude -= geo::kTwoPi;
  if (longitude < -geo::kPi) longitude += geo::kTwoPi;
  return {sun.declination, static_cast<float>(longitude)};
}

float SunAltitude(const GeoPoint& subsolar, const GeoPoint& point) {
  const double sinAltitude = std::sin(double{point.latitude}) * std::sin(double{subsolar.latitude}) +
                             std::cos(double{point.latitude}) * std::cos(double{subsolar.latitude}) *
                                 std::cos(double{point.longitude} - double{subsolar.longitude});
  return ArcSin(static_cast<float>(sinAltitude));
}

SunSide SideOfSun(float altitude) {
  if (altitude > 0) return SunSide::kDay;
  return altitude >= -DegToRad(GrayLineBandDepth) ? SunSide::kGrayLine : SunSide::kNight;
}
