#pragma once
// Constants of the sun computation: a four-harmonic Fourier series in the day of the year.
#include <array>

namespace sun {

// The 16 series coefficients a1 ... a16 as 32-bit values, stored from index 0 (a1). For
// harmonic k = 1 ... 4: a(4k-3), a(4k-2) are the sine and cosine coefficients of the
// declination in degrees, a(4k-1), a(4k) those of the equation of time in minutes. The
// declination's fourth harmonic (a13, a14) is zero and is not evaluated.
inline constexpr std::array<float, 16> SunCoefficients = {
    3.83f,  -22.915f, -7.317f, .51f,   .06f, -.43f, -9.471f, -3.197f,
    -.082f, -.156f,   -.391f,  -.106f, 0.0f, 0.0f,  -.242f,  -.15f,
};

inline constexpr float kDeclinationConstant = .456f;     // degrees
inline constexpr float kEquationOfTimeConstant = .008f;  // minutes
inline constexpr double kYearLength = 365.242216;        // days
inline constexpr float kRadiansPerHour = 0.2617994f;     // one hour of hour angle (32-bit pi/12)
inline constexpr double kHoursPerDay = 24;
inline constexpr double kMinutesPerHour = 60;

}  // namespace sun
