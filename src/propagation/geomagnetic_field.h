#pragma once
// The Earth's main magnetic field from the built-in field model (spherical harmonics to degree
// 13 with their yearly change), on a spherical Earth, and what the ionospheric maps take from
// it: the dip, the modified dip and the electron gyrofrequency.
//
// Angles are radians; latitude geocentric, north positive; longitude EAST positive here, as
// the field model and the maps count it (the rest of the program counts west positive).

struct MagneticField {
  double north = 0;  // X, nT
  double east = 0;   // Y, nT
  double down = 0;   // Z, nT
  double total = 0;  // F, nT
  double dip = 0;    // I = atan(Z / H), radians, positive downward (northern hemisphere)
};

// The field at height heightKm above the sphere of the model's reference radius, at the
// decimal year `year`. The yearly change is applied from the model's epoch; a year before the
// epoch counts as the epoch and one more than five years past the end of the change's span as
// that year (a straight-line drift is not trusted farther). A latitude at a pole is taken
// 1e-6 rad from it, where the field is the same to many digits, so the result is always
// finite for finite inputs.
MagneticField FieldAt(double latitude, double eastLongitude, double heightKm, double year);

// Modified dip mu = atan(I / sqrt(cos latitude)), radians (I in radians, latitude geographic):
// the latitude-like coordinate of the ionospheric maps. Held finite at the poles, where it
// tends to +-pi/2.
double ModifiedDip(double dip, double latitude);

// Electron gyrofrequency, MHz, for a total field in nT: 2.8 MHz per gauss (1 gauss = 1e5 nT).
double Gyrofrequency(double totalFieldNt);
inline constexpr double kNanoteslaPerGauss = 1e5;

// The height of the F2 layer at which the maps' field is taken, km.
inline constexpr double kMapFieldHeightKm = 300;
