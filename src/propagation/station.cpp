// Modes, their needs and the antennas of a station.
#include "propagation/station.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "geo/geo_constants.h"

namespace {

constexpr StationMode kModes[] = {StationMode::kSsb, StationMode::kCw, StationMode::kFt8, StationMode::kRtty,
                                  StationMode::kAm};

// A half-wave dipole's gain over an isotrope in free space, dBi.
constexpr double kDipoleGainDbi = 2.15;
// Average ground (ITU-R P.368's "medium dry ground").
constexpr double kGroundPermittivity = 13;
constexpr double kGroundConductivity = 0.005;  // S/m
constexpr double kSpeedOfLight = 299.792458;   // metres per microsecond: wavelength = c / f(MHz)
constexpr double kPi = geo::kPi;               // the program's own decimal value
constexpr double kLowestGainDbi = -30;

}  // namespace

std::string StationModeName(StationMode mode) {
  switch (mode) {
    case StationMode::kSsb: return "ssb";
    case StationMode::kCw: return "cw";
    case StationMode::kFt8: return "ft8";
    case StationMode::kRtty: return "rtty";
    case StationMode::kAm: return "am";
  }
  return "cw";
}

std::string StationModeLabel(StationMode mode) {
  std::string label = StationModeName(mode);
  for (char& c : label) c = char(std::toupper(static_cast<unsigned char>(c)));
  return label;
}

bool ReadStationMode(const std::string& name, StationMode& mode) {
  for (StationMode each : kModes) {
    if (name == StationModeName(each)) {
      mode = each;
      return true;
    }
  }
  return false;
}

ModeNeed ModeNeedOf(StationMode mode) {
  switch (mode) {
    case StationMode::kSsb: return {10, 2500};
    case StationMode::kCw: return {0, 250};
    case StationMode::kFt8: return {-21, 2500};
    case StationMode::kRtty: return {8, 500};
    case StationMode::kAm: return {15, 6000};
  }
  return {0, 250};
}

double RequiredSnrDbHz(StationMode mode) {
  const ModeNeed need = ModeNeedOf(mode);
  return need.snrDb + 10 * std::log10(need.bandwidthHz);
}

Station DefaultStation() { return Station{}; }

double AntennaGainDbi(const Station& station, bool transmitter, double elevation, double frequency) {
  if (!(station.dipoleHeightM > 0)) return transmitter ? station.txGainDbi : station.rxGainDbi;
  // The direct wave and the one the ground reflects, its Fresnel coefficient for horizontal
  // polarisation, differ in path by 2 h sin(elevation).
  const double wavelength = kSpeedOfLight / frequency;
  const double sine = std::sin(std::max(elevation, 0.0));
  const double cosine = std::cos(elevation);
  const std::complex<double> ground(kGroundPermittivity, -60 * kGroundConductivity * wavelength);
  const std::complex<double> root = std::sqrt(ground - cosine * cosine);
  const std::complex<double> reflection = (sine - root) / (sine + root);
  const double phase = 4 * kPi * station.dipoleHeightM * sine / wavelength;
  const std::complex<double> sum = 1.0 + reflection * std::polar(1.0, -phase);
  const double gain = kDipoleGainDbi + 10 * std::log10(std::max(std::norm(sum), 1e-6));
  return std::max(gain, kLowestGainDbi);
}
