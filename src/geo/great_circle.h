#pragma once
// Great-circle distance, bearing and destination point on a spherical Earth.
// Angles are radians. Latitude: north positive, -pi/2 ... pi/2. Longitude: WEST positive, east
// negative, -pi ... pi. Bearing: clockwise from true north, 0 ... 2pi (east is pi/2). A
// distance is the central angle, 0 ... pi. All values are 32-bit; formulas run in double.

#include "geo/geo_constants.h"

// Distance angle and initial bearing of a great-circle path.
struct GreatCirclePath {
  float distance = 0;  // central angle D, radians, 0.0014236 ... pi - 0.0014236
  float bearing = 0;   // initial bearing B from point 1 towards point 2, radians
};

// A point on the sphere.
struct GeoPoint {
  float latitude = 0;   // radians, north positive
  float longitude = 0;  // radians, west positive
};

// Short- and long-path figures as shown to the operator.
struct PathFigureValues {
  float shortDistance = 0;  // statute miles, whole
  float shortBearing = 0;   // degrees, whole, 0 ... 360 (360 is kept, not shown as 0)
  float longDistance = 0;   // statute miles, whole
  float longBearing = 0;    // degrees, whole, 0 ... 360
};

// Distance angle and initial bearing from point 1 to point 2 (radians, west-positive
// longitudes; note the order: both latitudes first). Identical points give D = 0.0014236 and
// B close to pi/2; NaN in any input gives NaN out.
GreatCirclePath GreatCircle(float lat1, float lat2, float lon1, float lon2);

// The point reached from (lat1, lon1) after distance angle D along bearing B (radians,
// west-positive). A finite bearing outside 0 ... 2pi is first brought into it by whole turns;
// a NaN or infinite bearing gives a NaN longitude. A longitude at or past +pi is wrapped by
// -2pi; one below -pi is returned as it is (callers use it through sines and cosines).
GeoPoint DestinationPoint(float lat1, float lon1, float distance, float bearing);

// Turns a path of distance angle D and initial bearing B (radians) into the long path: the rest
// of the great circle, 2pi - D, leaving on the opposite bearing, B + pi less a whole turn when it
// passes one (a whole turn itself is kept). Evaluated in double and stored as Angle: float for
// the reports' 32-bit figures, double for a curve drawn point by point. NaN stays NaN.
template <typename Angle>
void TurnToLongPath(Angle& distance, Angle& bearing) {
  distance = static_cast<Angle>(geo::kTwoPi - double{distance});
  bearing = static_cast<Angle>(double{bearing} + geo::kPi);
  if (double{bearing} > geo::kTwoPi) bearing = static_cast<Angle>(bearing - geo::kTwoPi);
}

// Short-path and long-path distances (whole statute miles at 69.0909 per degree) and bearings
// (whole degrees, half-up) from GreatCircle's distance angle and bearing (radians).
PathFigureValues PathFigures(float distance, float bearing);
