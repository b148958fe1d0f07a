#pragma once
// Whether a position a rotator gives can be where it is.
#include <string>

// The azimuth as a message shows it: "NaN", "infinity", "-infinity", or the number ("1E+30", "12.5").
std::string AzimuthText(float azimuth);

// Why the azimuth cannot be where the rotator is, "NaN degrees, not a bearing in its range
// -180 ... 450": not a number, infinite, or outside minimum ... maximum by more than a degree.
// Empty when it can.
std::string BadAzimuthReason(float azimuth, float minimum, float maximum);
