#pragma once
// Where the sun stands overhead at a UTC time, how high it stands seen from a point, and which
// side of the day-night line a point is on. Angles are radians, latitude north positive,
// longitude WEST positive; the time is a UTC hour 0 ... 24 of the day whose SunPosition is given.
#include "geo/great_circle.h"
#include "sun/sun_times.h"

// The gray-line band: the sun between the horizon and this far below it (degrees).
inline constexpr float GrayLineBandDepth = 6;

// The subsolar point: latitude the declination, longitude where solar noon falls at utcHour,
// (utcHour - 12 + equation of time) x 0.2617994, brought into -pi ... pi. Noon at a point comes at
// longitude / 0.2617994 + 12 - equation of time, the midpoint of SunTimes' sunrise and sunset.
GeoPoint SubsolarPoint(const SunPositionValues& sun, float utcHour);

// The altitude of the sun's centre above the geometric horizon at `point` (radians, -pi/2 ...
// pi/2): 0 on the line where SunTimes puts sunrise and sunset, pi/2 at the subsolar point.
float SunAltitude(const GeoPoint& subsolar, const GeoPoint& point);

enum class SunSide {
  kDay,       // the sun above the horizon
  kGrayLine,  // the sun 0 ... GrayLineBandDepth degrees below it, both edges included
  kNight,     // the sun lower still
};
SunSide SideOfSun(float altitude);
