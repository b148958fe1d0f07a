#pragma once
// When two places are in the gray line at once: the sun between the horizon and
// GrayLineBandDepth degrees below it at both ends, as the maps draw the band. The sun's
// declination and equation of time are those of SunPosition for each UTC day, as everywhere
// in the program. Places are radians, latitude north positive, longitude WEST positive.
#include <vector>

#include "geo/great_circle.h"
#include "sun/sun_times.h"

// Which twilight an end is in: before its sunrise (the sun rising) or after its sunset.
enum class TwilightSide { kSunrise, kSunset };

// The shortest stretch that counts as a window: one minute, in hours.
inline constexpr double kShortestGrayLineWindow = 1.0 / 60;

struct GrayLineWindow {
  double start = 0;                                  // hours after 00:00 UTC of the first day
  double end = 0;                                    // hours after 00:00 UTC of the first day, after start
  TwilightSide firstSide = TwilightSide::kSunrise;   // at the first place, in the window's middle
  TwilightSide secondSide = TwilightSide::kSunrise;  // at the second place
};

// Every window, in time order, over consecutive UTC days whose days of the year (1 ... 366)
// are given in order; a window running over midnight UTC is one window. Windows shorter than
// kShortestGrayLineWindow are left out: no one can work a path in them.
std::vector<GrayLineWindow> ComputeGrayLinePathWindows(const GeoPoint& first, const GeoPoint& second,
                                                       const std::vector<int>& daysOfYear);

// The stretches of one UTC day (hours 0 ... 24, in order) when one place is in the band, on
// a day of the given SunPosition: the parts of ComputeGrayLinePathWindows.
struct HourSpan {
  double start = 0;
  double end = 0;
};
std::vector<HourSpan> GrayLineHoursOfDay(const GeoPoint& place, const SunPositionValues& sun);
