#pragma once
// The signal of the second forecast model (ITU-R P.533 sections 5 to 10, with the noise of
// P.372): the modes of a path, their losses and the field they lay down, the noise at the
// receiver, the signal-to-noise ratio with its spread, the reliability REL of a mode and the
// lowest usable frequency.
//
// Up to 7,000 km the field is the power sum of the modes (P.533 section 5.2); beyond 9,000 km
// P.533's long-path field (section 5.3), but at no frequency above the modes' own field, whose
// absorption and above-MUF losses the long-path method does not count; between, the two are
// blended. The lowest mode in full use carries the MUF the forecast shows, and modes at the
// edge of what the elevation and the layer allow fade rather than vanish, so that a band moves
// smoothly from hour to hour while the MUF passes it.
//
// Angles are radians; latitude north positive, longitude WEST positive. Hours UTC, frequencies
// MHz, lengths km, powers dBW.
#include <array>
#include <string>

#include "propagation/itu_path_muf.h"
#include "propagation/station.h"

// A path made ready for the signal at any hour and frequency: the MUF path, the receiver's
// noise maps, the field along the path and the day's range of the MUF.
struct SignalPath {
  ItuPath muf;
  bool valid = false;
  float txLatitude = 0, txLongitude = 0, bearing = 0;
  float rxLatitude = 0, rxLongitude = 0;
  double lengthKm = 0;
  double sunspotNumber = 0;              // capped at 160, as P.533 takes it
  double longitudinalGyrofrequency = 0;  // fL at 100 km, MHz, the mean over the control points
  double gyrofrequency = 0;              // fH at 300 km, the mean over the control points
  bool highLatitude = false;             // a control point at 60 degrees geomagnetic or more
  double rxNoiseAt1Mhz[6] = {};          // the receiver's atmospheric noise of each time block
  double rxLongitudeHours = 0;           // local mean time minus UTC at the receiver
  double midLongitudeHours = 0;          // the same at the midpoint
  // The points of the auroral losses: the midpoint, and on paths over 2,000 km the points
  // 1,000 km from each end (P.533 section 5.2.1).
  int auroralPointCount = 0;
  std::array<double, 3> auroralLatitude{}, auroralGeomagneticLatitude{};
  double dayLowestMuf = 0, dayHighestMuf = 0;  // the F2 MUF's lowest and highest of the day
  double wxyShare = 0;                         // the share of north-south in the path's course
  Station station;
};

SignalPath PrepareSignalPath(float txLatitude, float txLongitude, float pathAngle, float bearing,
                             const ItuConditions& conditions, const Station& station);

enum class SignalLayer { kE, kF2 };

// One mode at one hour, with what does not depend on the frequency.
struct SignalMode {
  SignalLayer layer = SignalLayer::kF2;
  int hops = 1;
  double elevation = 0;                 // radians
  double slantKm = 0;                   // the virtual slant range of all hops
  double muf = 0;                       // the mode's basic MUF
  double incidence = 0;                 // the angle of incidence at 110 km
  double screening = 0;                 // the E layer's screening frequency of an F2 mode, 0 for none
  double auroralLoss = 0;               // Lh, dB
  double fadeLoss = 0;                  // dB, below the lowest elevation or beyond the layer's dmax
  int points = 0;                       // penetration points of the absorption
  std::array<double, 16> absorption{};  // ATnoon F(chi) / F(chi noon) at each
  std::array<double, 16> foE{};         // foE at each
};

// Everything of an hour that does not depend on the frequency.
struct SignalHour {
  float hour = 0;
  ItuHourValues muf;
  int modeCount = 0;
  std::array<SignalMode, 8> modes{};
  double rxFoF2 = 0;  // foF2 at the control point next to the receiver (galactic noise above it)
  // The long-path method (over 7,000 km): the upper and lower reference frequencies, the slant
  // range and elevation of its hops of up to 4,000 km.
  double upperReference = 0, lowerReference = 0;
  double longSlantKm = 0, longElevation = 0;
  int longHops = 0;
};

SignalHour PrepareSignalHour(const SignalPath& path, float hour);

struct SignalFigures {
  bool hasMode = false;               // false: no mode carries the frequency (every figure below then 0)
  std::string mode;                   // "1F2", "2F2", "1E" ...
  double elevation = 0;               // take-off angle of that mode, radians
  double signalDbw = 0;               // median power at the receiver
  double noiseDbwHz = 0;              // median noise in 1 Hz
  double snrDbHz = 0;                 // median SNR in 1 Hz
  double snrUpper = 0, snrLower = 0;  // its decile deviations, dB
  double reliability = 0;             // REL, 0 ... 1
};

// The signal of the path at a prepared hour and a frequency, for the path's station.
SignalFigures EvaluateSignal(const SignalPath& path, const SignalHour& hour, double frequency);

// The D- and E-region absorption Li of mode `mode` of a prepared hour at a frequency, dB
// (P.533 section 5.2.1, with kAbsorptionScale).
double ModeAbsorptionDb(const SignalPath& path, const SignalHour& hour, int mode, double frequency);

// The share of days a median SNR with the given decile deviations reaches requiredDbHz: the
// SNR taken as normal on each side of its median, with the deciles 1.2816 standard deviations
// out.
double ReliabilityOf(double snrDbHz, double upper, double lower, double requiredDbHz);
