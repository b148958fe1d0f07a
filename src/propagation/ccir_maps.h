#pragma once
// The CCIR numerical maps of the monthly median foF2 (MHz) and M(3000)F2 of the F2 layer.
//
// Each map coefficient is a Fourier series in the UTC time, and the map a sum of those
// coefficients times functions of the place: powers of sin(modified dip), times
// cos^m(latitude) cos(m longitude) and sin(m longitude) for the longitude orders m. Angles are
// radians; latitude geographic, north positive; longitude EAST positive.
#include <array>

#include "propagation/ionosphere_tables.h"

// The functions of the place of both maps, in the maps' order; they do not change with the
// hour, so a forecast computes them once per control point.
struct MapPlace {
  std::array<double, ionosphere::kF2GeographicTerms> f2{};
  std::array<double, ionosphere::kM3000GeographicTerms> m3000{};
};
MapPlace MapPlaceFunctions(double modifiedDip, double latitude, double eastLongitude);

enum class IonosphereMap { kFoF2, kM3000F2 };

// One map for month 1 ... 12 at solar level 0 (the set for a 12-month sunspot number of 0) or
// 1 (the set for 100), at UTC hour 0 ... 24.
double EvaluateMap(IonosphereMap map, int month, int level, const MapPlace& place, double utcHour);

// Both maps interpolated in the 12-month sunspot number, straight between the sets for 0 and
// 100. foF2 levels off at high activity: above R12 = 160 the value for 160 is used (ITU-R
// P.1239). M(3000)F2 is held at the same level, since the sets were fitted to sunspot numbers
// up to about that and a straight line drawn far past them takes the layer implausibly high.
// A negative sunspot number counts as 0.
struct F2LayerValues {
  double foF2 = 0;   // MHz
  double m3000 = 0;  // M(3000)F2, the ratio MUF(3000)F2 / foF2
};
F2LayerValues EvaluateF2Layer(const MapPlace& place, int month, double sunspotNumber, double utcHour);

// The sunspot number at which foF2 stops rising.
inline constexpr double kSaturationSunspotNumber = 160;
