#pragma once
// The geomagnetic field model the CCIR maps of the F2 layer were made with (ITU-R P.1239
// section 2: spherical harmonics to degree 6, in gauss, with no yearly change), and what the
// ionospheric methods take from it: the dip, the modified dip and the electron gyrofrequency.
// The maps are functions of this model's modified dip, and the ITU-R basic MUF and absorption
// take their gyrofrequency from it; anything that needs today's field (an auroral check, a
// compass) uses FieldAt of geomagnetic_field.h instead.
//
// Angles are radians; latitude geographic, north positive; longitude EAST positive, as the
// field models and the maps count it (the rest of the program counts west positive).

struct CcirField {
  double dip = 0;            // I = atan(Z / H), radians, positive downward (mostly the north)
  double modifiedDip = 0;    // mu = atan(I / sqrt(cos latitude)), radians (ModifiedDip)
  double gyrofrequency = 0;  // fH, MHz: 2.8 MHz per gauss of the total field
  double totalGauss = 0;     // F, gauss
};

// The field at heightKm above the sphere of radius kCcirFieldRadiusKm. A latitude at a pole
// is taken 1e-6 rad from it, so the result is finite for finite inputs; a NaN input gives NaN
// members.
CcirField CcirFieldAt(double latitude, double eastLongitude, double heightKm);

// The radius of the model's sphere, km.
inline constexpr double kCcirFieldRadiusKm = 6371.009;
