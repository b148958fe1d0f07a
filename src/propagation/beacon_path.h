#pragma once
// Whether a beacon of the International Beacon Project is heard at home: the path from the
// beacon (the transmitter) to home (the receiver, whose noise counts), by the signal forecast
// for CW at the beacon's 100 W with the operator's antennas, noise and reliability.
#include "geo/great_circle.h"
#include "propagation/itu_signal.h"
#include "propagation/station_options.h"

// The station a beacon is judged by: the operator's, at 100 W and CW, with CW's required SNR
// unless the operator gave one.
Station BeaconStation(const StationChoice& choice);

struct BeaconPath {
  GeoPoint beacon;           // radians, west-positive longitude
  GreatCirclePath fromHome;  // the distance angle and the bearing from home
  SignalPath signal;         // beacon to home
};

// The path of a beacon's six-character grid square; `valid` false in its signal for a square
// that does not read.
BeaconPath PrepareBeaconPath(const char* gridSquare, float homeLatitude, float homeLongitude,
                             const ItuConditions& conditions, const Station& station);

struct BeaconReception {
  SignalFigures figures;  // reliability for CW
  bool open = false;      // REL reaches the station's reliability
};

// At a UTC hour (0 ... 24, fractions allowed) on a frequency in kHz.
BeaconReception JudgeBeacon(const BeaconPath& path, float utcHour, double khz);
