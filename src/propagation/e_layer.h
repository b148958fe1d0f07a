#pragma once
// The monthly median critical frequency of the normal E layer, foE, and the basic MUF of an
// E-layer hop (ITU-R P.1239 and P.533). Angles are radians; latitude north positive.

// foE in MHz at a place of geographic latitude `latitude`, with the sun's declination
// `declination` and zenith angle `zenithAngle` there (0 overhead, pi/2 on the horizon, more
// below it), for the 10.7 cm solar flux `flux` (solar flux units). foE^4 is the product of a
// solar-activity, a seasonal, a latitude and a time-of-day factor; it never falls below the
// night-time floor 0.004 (1 + 0.021 flux)^2.
double CriticalFrequencyE(double latitude, double declination, double zenithAngle, double flux);

// The E-layer basic MUF of one hop of hopKm kilometres over a spherical Earth: foE times the
// secant of the angle of incidence at the layer's height (110 km).
double BasicMufE(double foE, double hopKm);

// The height of the E layer's reflection, km.
inline constexpr double kELayerHeightKm = 110;
