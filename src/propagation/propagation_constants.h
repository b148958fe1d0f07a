#pragma once
// Constants of the MUF/FOT model. Angles are radians; 32-bit constants are floats, the few the
// model holds in 64 bits are doubles. The angle constants pi, pi/2 and 2pi are geo::kPi,
// geo::kHalfPi and geo::kTwoPi (3.14159265, 1.570796325, 6.2831853).
#include <array>

namespace propagation {

// One hop: 36 degrees of arc, 64-bit holding the 32-bit value 0.6283185 (0.6283185029522702).
inline constexpr double HopAngle = static_cast<double>(0.6283185f);

// A remainder of more than a tenth of a hop adds a hop (32-bit 0.1, compared in 64 bits).
inline constexpr double kExtraHopRemainder = static_cast<double>(0.1f);

// Most hops of any path: a whole turn (2pi) is ten hops.
inline constexpr int MaxHopCount = 10;

// The MUF of a path never exceeds this, MHz.
inline constexpr float MufCeiling = 100.0f;

// C = cos(declination + midpoint latitude) at or below this (64-bit) means no illumination.
inline constexpr double kIlluminationThreshold = -0.2617993875;

// Exponent arguments are kept within +-87 so that exp stays inside the 32-bit range.
inline constexpr double kExpLimit = 87.0;

// Geomagnetic dipole pole: sine and cosine of its latitude (about 78.3 N) and its longitude
// (west positive, about 69.0 W).
inline constexpr float kPoleLatitudeSine = 0.9792f;
inline constexpr float kPoleLatitudeCosine = 0.2028f;
inline constexpr float kPoleLongitude = 1.2043f;

// Geomagnetic latitude (in size) from which the high-latitude terms apply: 55 degrees.
inline constexpr float kHighGeomagneticLatitude = 0.95993f;

// A coefficient pair of a six-term Fourier series.
struct FourierPair {
  float sine;
  float cosine;
};

// Night correction of the time-of-day factor, (a, b) for j = 1 ... 6.
inline constexpr std::array<FourierPair, 6> NightCoefficients = {{
    {-0.06f, -0.037f},
    {0.018f, -0.003f},
    {0.025f, 0.018f},
    {0.007f, -0.005f},
    {0.006f, 0.017f},
    {-0.009f, -0.004f},
}};

// Season factor K2 by month, (c, d) for j = 1 ... 6.
inline constexpr std::array<FourierPair, 6> SeasonCoefficients = {{
    {0.011f, 0.087f},
    {-0.043f, 0.003f},
    {-0.013f, -0.022f},
    {0.003f, 0.0f},
    {0.005f, 0.0f},
    {0.0f, 0.018f},
}};

}  // namespace propagation
