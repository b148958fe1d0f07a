#pragma once
// P.533's auroral and other signal losses Lh (Table 2 of section 5.2.1): by the geomagnetic
// latitude of a point of the path (nothing below 42.5 degrees), the season of its hemisphere,
// the mid-path local time and whether the hop is longer than 2,500 km. Angles are radians;
// latitude north positive, longitude WEST positive.

// The geomagnetic latitude of a place, from the geomagnetic pole of the program's model
// (propagation_constants.h).
double GeomagneticLatitudeOf(double latitude, double westLongitude);

// Lh, dB, for a point at geomagnetic latitude `geomagneticLatitude` and geographic latitude
// `latitude` (for the hemisphere's season), month 1 ... 12, mid-path local time `localHour`
// (0 ... 24) and a hop of hopKm: the table's values at the middles of its cells, straight
// between them.
double AuroralLossDb(double geomagneticLatitude, double latitude, int month, double localHour, double hopKm);
