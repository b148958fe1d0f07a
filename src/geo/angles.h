#pragma once
// Degree/radian conversion, the clamped arcsine and arccosine, and half-up rounding.
// Every function takes and returns 32-bit values and evaluates its formula in double.
// NaN in gives NaN out; none of them can fail.

// Degrees to radians: x * 3.14159265 / 180 (any sign; west-positive longitudes stay positive).
float DegToRad(float degrees);

// Radians to degrees: x * 180 / 3.14159265.
float RadToDeg(float radians);

// Arcsine in radians of x, from atan(x / sqrt(1 - x^2)); |x| >= 1 (or infinite) is clamped to
// 0.99999899 with the sign of x, so the result stays within +-1.5693728 rad.
float ArcSin(float x);

// Arccosine in radians of x, 1.570796325 - atan(x / sqrt(1 - x^2)), clamped as ArcSin, so the
// result stays within 0.0014236 ... 3.14159265 - 0.0014236 rad.
float ArcCos(float x);

// value rounded half-up (towards +infinity) to `decimals` places: step 1, .1, .01 for 0, 1, 2
// and .001 for 3 or more; a negative count counts as 0. RoundTo(-2.5, 0) is -2.
float RoundTo(float value, int decimals);
