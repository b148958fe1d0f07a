#pragma once
// The radio noise at a receiver (ITU-R P.372): atmospheric noise from the built-in coefficient
// maps, man-made noise by the receiver's surroundings, galactic noise, and their sum. Noise
// figures Fa are dB above kT0b (-204 dBW in 1 Hz); a decile is how far the upper (exceeded on
// 10 % of the hours) or lower (exceeded on 90 %) value lies from the median, dB.
//
// Angles are radians; latitude north positive; longitude EAST positive here, as the maps count
// it. Frequencies MHz; hours of local mean time 0 ... 24.
#include <string>

// The surroundings of a receiver, by the man-made noise they bring (P.372's curves).
enum class NoiseEnvironment { kCity, kResidential, kRural, kQuiet };

// "city", "residential", "rural" or "quiet".
std::string NoiseEnvironmentName(NoiseEnvironment environment);

// The environment of a name as the command lines take it; false for any other.
bool ReadNoiseEnvironment(const std::string& name, NoiseEnvironment& environment);

struct NoiseFigure {
  double median = 0;  // Fa, dB above kT0b
  double upper = 0;   // upper decile deviation Du, dB
  double lower = 0;   // lower decile deviation Dl, dB
};

// The atmospheric noise of one of P.372's six four-hour time blocks (0: 00-04 local time,
// ... 5: 20-24) at 1 MHz and at a place, for month 1 ... 12: the double Fourier series of fakp
// with the straight-line term of fakabp. It depends on neither the hour nor the frequency, so
// a forecast works it out once per block.
double AtmosphericNoiseAt1Mhz(int month, int timeBlock, double latitude, double eastLongitude);

// AtmosphericNoiseAt1Mhz of all six blocks at one place, its sines worked out once.
void AtmosphericNoiseAt1MhzOfBlocks(int month, double latitude, double eastLongitude, double (&blockAt1Mhz)[6]);

// The atmospheric noise of a time block at a frequency, from its value at 1 MHz: the frequency
// curves of fam and the deciles of dud (frequencies above 20 MHz take the deciles of 20 MHz,
// as P.372's curves end there). southern selects the southern hemisphere's curves.
NoiseFigure AtmosphericNoiseOfBlock(int month, int timeBlock, bool southern, double fa1Mhz, double frequency);

// The atmospheric noise at local mean time `localHour` (0 ... 24): the values of the two time
// blocks whose middles (02, 06, ... 22 h) lie either side, interpolated in power.
// blockAt1Mhz holds AtmosphericNoiseAt1Mhz of the six blocks.
NoiseFigure AtmosphericNoise(int month, const double (&blockAt1Mhz)[6], bool southern, double localHour,
                             double frequency);

// The man-made noise of an environment: Fa = c - d log10(f) with P.372's c, d and deciles.
NoiseFigure ManMadeNoise(NoiseEnvironment environment, double frequency);

// Galactic noise: Fa = 52 - 23 log10(f), deciles 2 dB. It reaches the ground only above the
// F2 layer's critical frequency; the caller leaves it out below.
NoiseFigure GalacticNoise(double frequency);

// The sum of noises: the median the sum of the medians' powers; each decile the distance from
// it to the sum of the decile values' powers.
NoiseFigure CombineNoise(const NoiseFigure& a, const NoiseFigure& b, const NoiseFigure& c);
