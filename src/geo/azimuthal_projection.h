#pragma once
// The azimuthal equidistant projection about a centre point, built on the great-circle path: a
// point's distance angle from the centre becomes its radius and its initial bearing from the
// centre its direction, so every straight line from the centre is a beam heading. Positions are
// on the unit disc, east to the right and north up; radius 1 is the antipode. Angles are radians,
// latitude north positive, longitude WEST positive.
#include "geo/great_circle.h"

struct AzimuthalPosition {
  float east = 0;   // -1 ... 1
  float north = 0;  // -1 ... 1
};

// Where `point` lies on the map about `centre`: radius D / pi and direction B from GreatCircle.
// The centre itself lands 0.00045 from the middle, the antipode 0.99955 out (the distance clamp).
AzimuthalPosition ProjectAzimuthal(const GeoPoint& centre, const GeoPoint& point);

// The point shown at `position`: the destination at distance angle radius x pi along the
// direction, its longitude in -pi ... pi; false, with `point` unchanged, outside the disc. The
// formula is DestinationPoint's without its clamps and east-west step, so that a map's many
// pixels stay quick; it agrees with ProjectAzimuthal to within 0.0015 of the radius.
bool UnprojectAzimuthal(const GeoPoint& centre, const AzimuthalPosition& position, GeoPoint& point);
