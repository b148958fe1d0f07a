#pragma once
// The travel of a rotator and the azimuth it turns to for a bearing: 0 ... 360 rotators take the
// bearing itself, -180 ... 180 ones 231 degrees as -129, and a rotator with overlap (0 ... 450)
// takes whichever of the bearing's azimuths is the shorter turn from where it stands. Degrees.
#include <optional>
#include <string>

struct RotatorRange {
  float minimum = 0;
  float maximum = 360;
};

// The widest travel taken: a rotator's limits lie within -360 ... 720.
inline constexpr float kLowestRotatorLimit = -360;
inline constexpr float kHighestRotatorLimit = 720;

// "MIN:MAX" (--rotator-range): two numbers with MIN < MAX, both within -360 ... 720. False with
// a message naming what is wrong.
bool ReadRotatorRange(const std::string& text, RotatorRange& range, std::string& message);

// The azimuth within the range that points the antenna at the bearing (0 ... 360), the one
// nearest to `current` when several do; no value when none lies within the range.
std::optional<float> AzimuthForBearing(float bearing, const RotatorRange& range, float current);

// The bearing (0 ... 360) an azimuth of the rotator's own scale points at: -129 is 231.
float BearingOfAzimuth(float azimuth);
