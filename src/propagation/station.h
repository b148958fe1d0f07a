#pragma once
// The station a signal forecast is made for: the power, the antennas, the receiver's noise
// surroundings, the mode and the reliability a band needs to count as open.
#include <string>

#include "propagation/radio_noise.h"

enum class StationMode { kSsb, kCw, kFt8, kRtty, kAm };

// "ssb", "cw", "ft8", "rtty" or "am"; ModeLabel gives "SSB", "CW", ...
std::string StationModeName(StationMode mode);
std::string StationModeLabel(StationMode mode);
bool ReadStationMode(const std::string& name, StationMode& mode);

// The signal-to-noise ratio a mode needs, dB in its bandwidth, and that bandwidth, Hz: SSB
// 10 dB in 2,500 Hz, CW 0 dB in 250 Hz, FT8 -21 dB in 2,500 Hz, RTTY 8 dB in 500 Hz, AM 15 dB in
// 6,000 Hz.
struct ModeNeed {
  double snrDb = 0;
  double bandwidthHz = 1;
};
ModeNeed ModeNeedOf(StationMode mode);

// The same in 1 Hz, dB-Hz: snrDb + 10 log10(bandwidth).
double RequiredSnrDbHz(StationMode mode);

struct Station {
  double powerW = 100;
  double txGainDbi = 0;
  double rxGainDbi = 0;
  // A horizontal half-wave dipole at this height over average ground at both ends, metres;
  // 0 for the fixed gains above.
  double dipoleHeightM = 0;
  NoiseEnvironment noise = NoiseEnvironment::kResidential;
  StationMode mode = StationMode::kCw;
  double requiredSnrDbHz = 24;  // the mode's unless the operator gives another
  double reliability = 0.5;     // 0.01 ... 0.99, the REL a band needs to count as open
};

// The station of the defaults: 100 W, 0 dBi at both ends, residential noise, CW at 24 dB-Hz,
// open at 50 %.
Station DefaultStation();

// The gain of a station's antenna at elevation `elevation` (radians) and frequency (MHz), dBi:
// the fixed gain, or the dipole's broadside gain over average ground (relative permittivity
// 13, conductivity 0.005 S/m), at least -30 dBi.
double AntennaGainDbi(const Station& station, bool transmitter, double elevation, double frequency);
