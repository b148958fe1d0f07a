#pragma once
// Sun declination and equation of time for a day of the year, sunrise and sunset of the sun's
// centre at the geometric horizon (no refraction, no twilight), and the clock text of a time.
// Angles are radians; latitude north positive, longitude WEST positive. Times are UTC hours
// from 0 to 24. All values are 32-bit; formulas run in double.
#include <string>

struct SunPositionValues {
  float declination = 0;     // radians, north positive
  float equationOfTime = 0;  // hours; positive when solar noon comes before 12:00 mean time
};

enum class SunTimesOutcome {
  kNormal,      // the sun rises and sets
  kNeverRises,  // 24 hours of darkness
  kNeverSets,   // 24 hours of daylight
};

// Declination (radians) and equation of time (hours) for day of the year n (1 ... 366). The
// series is periodic, so any finite n gives a value; NaN gives NaN.
SunPositionValues SunPosition(float dayOfYear);

// Sunrise and sunset (UTC hours, 0 ... 24) and day length (hours) at a point (radians, west
// positive) for the sun's declination (radians) and equation of time (hours). kNormal writes all three.
// kNeverSets writes only sunset = 0, kNeverRises only sunrise = 0; the other values keep what the
// caller passed. A pole (and a latitude beyond one) has the day or night of its hemisphere's
// season. A NaN latitude or declination gives kNormal with NaN times; a NaN longitude or
// equation of time gives NaN times where the sun rises and sets. Other times lie in 0 ... 24.
SunTimesOutcome SunTimes(float latitude, float longitude, const SunPositionValues& sun, float& sunrise, float& sunset,
                         float& dayLength);

// Sunrise and sunset as the tables and reports show them (UTC hours): both 0 when the sun
// does not rise or does not set that day, since then neither time is shown.
struct ShownSunTimes {
  SunTimesOutcome outcome = SunTimesOutcome::kNormal;
  float sunrise = 0;
  float sunset = 0;
};
ShownSunTimes SunTimesShown(float latitude, float longitude, const SunPositionValues& sun);

// A time in hours as "hh:mm:ss", minutes and seconds cut (6.9999 gives "06:59:59"). Exactly 0
// gives "NONE". NaN, infinite, negative or 100 hours and more give "--:--:--".
std::string FormatClock(float hours);
