#pragma once
// Constants of the great-circle geometry. The angle constants carry the program's own decimal
// values, not a more precise pi, because every shown figure was fixed with them.

namespace geo {

inline constexpr double kPi = 3.14159265;       // half turn, radians
inline constexpr double kTwoPi = 6.2831853;     // whole turn, radians; subtracted to wrap
inline constexpr double kHalfPi = 1.570796325;  // quarter turn, radians
inline constexpr double kDegreesPerHalfTurn = 180;

// ArcSin/ArcCos replace an argument of magnitude 1 or more by this (32-bit 0.99999899), so
// neither ever divides by zero; it sets the smallest distance angle, 0.0014236 rad.
inline constexpr float kClampLimit = .999999f;

// Statute miles per degree of great-circle arc (32-bit 69.090897); Earth radius about 3958.6 mi.
inline constexpr float MilesPerDegree = 69.0909f;

// RoundTo steps for 0, 1, 2 and 3 or more decimals, as 32-bit values of the decimals.
inline constexpr float kRoundStep0 = 1.0f;
inline constexpr float kRoundStep1 = .1f;
inline constexpr float kRoundStep2 = .01f;
inline constexpr float kRoundStep3 = .001f;

}  // namespace geo
