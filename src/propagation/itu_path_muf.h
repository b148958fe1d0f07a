#pragma once
// The second forecast model: the MUF and FOT of one path from the CCIR maps of the F2 layer
// and the ITU-R basic MUF (P.1239, P.1240, P.533).
//
// Up to 4,000 km the path is taken by its lowest-order F2 mode at the hour: the fewest hops n
// whose length D / n is no longer than the longest hop the layer carries (dmax) at the mode's
// control points, the midpoint for a single hop, else two points 2,000 km from the ends. The
// hop MUF is the lower of those points' basic MUFs of a hop of D / n. From 6,000 km the MUF is
// the long-path rule at two points 2,000 km from the ends; between, the two blend
// (itu_constants.h). At each point the maps' own field model gives the modified dip and the
// gyrofrequency at 300 km; the maps give foF2 and M(3000)F2 for the month, the hour and the
// sunspot number; the sun gives foE. Up to 4,000 km the E layer may carry the path instead,
// when its MUF is the higher.
//
// Angles are radians; latitude north positive, longitude WEST positive, as in the rest of the
// program; bearings clockwise from north. Hours are UTC, frequencies MHz, lengths km.
#include <array>

#include "propagation/ccir_maps.h"
#include "sun/sun_times.h"

// The date, the sun and the solar activity of a forecast.
struct ItuConditions {
  int year = 2020;          // unused by the MUF: the maps' own field has no yearly change
  int month = 1;            // 1 ... 12, the maps' month
  float dayOfYear = 1;      // 1 ... 366, for the sun
  float sunspotNumber = 0;  // 12-month sunspot number R12, 0 ... 300
};

// One control point, with everything that does not change with the hour.
struct ItuControlPoint {
  float latitude = 0;        // radians, north positive
  float longitude = 0;       // radians, WEST positive
  double modifiedDip = 0;    // radians
  double gyrofrequency = 0;  // MHz, at 300 km
  MapPlace place;
};

// One F2 mode of the path: n hops of equal length, with its control points, the midpoint for
// a single hop, else two points 2,000 km from the ends (both the midpoint up to 4,000 km).
struct ItuHopMode {
  int hops = 1;
  double hopKm = 0;
  int pointCount = 1;
  std::array<ItuControlPoint, 2> points{};
};

// The hop modes a path may take at some hour: from the fewest hops of at most 4,000 km, up to
// kExtraHopModes more for hours when the layer carries a shorter longest hop.
inline constexpr int kExtraHopModes = 2;

// A path made ready for any hour: a forecast over many hours prepares it once.
struct ItuPath {
  bool valid = false;  // false when an input is NaN or infinite
  double lengthKm = 0;
  // The hop modes, lowest order first (none when the path is wholly a long path).
  int modeCount = 0;
  std::array<ItuHopMode, kExtraHopModes + 1> modes{};
  // The long-path rule's control points, 2,000 km from each end (unset up to 4,000 km).
  std::array<ItuControlPoint, 2> longPoints{};
  // The share of the long-path rule in the MUF: 0 up to 4,000 km, 1 from 6,000 km.
  double longPathWeight = 0;
  int eHopCount = 0;                         // 0: no E mode (longer than 4,000 km), 1 or 2 hops
  std::array<ItuControlPoint, 2> ePoints{};  // the midpoints of the E hops (the field unused)
  int month = 1;
  double sunspotNumber = 0;
  double flux = 0;  // the 10.7 cm flux of the sunspot number, for foE
  SunPositionValues sun;
};

// The path of length pathAngle (radians along the great circle, the long path's when the
// caller turned it) leaving (txLatitude, txLongitude) on bearing `bearing`.
ItuPath PrepareItuPath(float txLatitude, float txLongitude, float pathAngle, float bearing,
                       const ItuConditions& conditions);

struct ItuHourValues {
  float muf = 0;    // path MUF, MHz
  float fot = 0;    // MHz
  float f2Muf = 0;  // the F2 basic MUF of the path
  float eMuf = 0;   // the E-layer MUF, 0 where the path has no E mode
  int f2Hops = 0;   // the hops of the F2 mode that carries the hop MUF; 0 on a wholly long path
};

// The path's MUF and FOT at UTC hour `hour` (0 ... 24, fractions allowed). An invalid path or
// a NaN hour gives NaN figures.
ItuHourValues EvaluateItuPathAtHour(const ItuPath& path, float hour);

// The number of F2 hops of at most 4,000 km a path of lengthKm needs, at least 1.
int CountItuHops(double lengthKm);
