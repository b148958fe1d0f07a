#pragma once
// The second forecast model: the MUF and FOT of one path from the CCIR maps of the F2 layer
// and the ITU-R basic MUF (P.1239, P.1240, P.533).
//
// The path is taken by its lowest-order F2 mode, n hops of at most 4,000 km: one control point
// (the midpoint) for a single hop, else two, half a hop from each end. At each the field model
// gives the modified dip and the gyrofrequency at 300 km; the maps give foF2 and M(3000)F2 for
// the month, the hour and the sunspot number; the sun gives foE. A single hop takes the F2 basic
// MUF of its length; a longer path the lower of its two control points' values, each P.1240's
// MUF of the longest hop blended with the 4,000 km rule of long paths (itu_constants.h). Up to
// 4,000 km the E layer may carry the path instead, when its MUF is the higher.
//
// Angles are radians; latitude north positive, longitude WEST positive, as in the rest of the
// program; bearings clockwise from north. Hours are UTC, frequencies MHz, lengths km.
#include <array>

#include "propagation/ccir_maps.h"
#include "sun/sun_times.h"

// The date, the sun and the solar activity of a forecast.
struct ItuConditions {
  int year = 2020;          // for the field's yearly change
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

// A path made ready for any hour: a forecast over many hours prepares it once.
struct ItuPath {
  bool valid = false;  // false when an input is NaN or infinite
  double lengthKm = 0;
  // The lowest-order F2 mode: its hop length and its control points, one (the midpoint) for a
  // single hop, else half a hop from each end.
  double hopKm = 0;
  int pointCount = 1;
  std::array<ItuControlPoint, 2> points{};
  // The share of the long-path rule in the MUF: 0 up to 4,000 km, 1 from 9,000 km.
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
};

// The path's MUF and FOT at UTC hour `hour` (0 ... 24, fractions allowed). An invalid path or
// a NaN hour gives NaN figures.
ItuHourValues EvaluateItuPathAtHour(const ItuPath& path, float hour);

// The number of F2 hops of at most 4,000 km a path of lengthKm needs, at least 1.
int CountItuHops(double lengthKm);

// The FOT, the frequency used on 90 % of the days of the month, as a share of the median MUF.
float ItuFotFactor();
