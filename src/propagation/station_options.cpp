// Reading the station options.
#include "propagation/station_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "numtext/number_text.h"

namespace {

constexpr double kMostPowerW = 10e6;
constexpr double kLeastGainDbi = -20, kMostGainDbi = 30;
constexpr double kMostDipoleHeightM = 1000;
constexpr double kLeastSnrDbHz = -50, kMostSnrDbHz = 100;
constexpr double kLeastReliability = 1, kMostReliability = 99;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The whole text as a finite number.
bool ReadNumber(const std::string& text, double& value) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) != 0) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value);
}

bool Refuse(const std::string& name, const std::string& expected, const std::string& value, std::string& message) {
  message = name + ": expected " + expected + ", got " + Quoted(value);
  return false;
}

bool ReadGain(const std::string& name, const std::string& value, double& gain, std::string& message) {
  if (!ReadNumber(value, gain) || gain < kLeastGainDbi || gain > kMostGainDbi) {
    return Refuse(name, "a gain from -20 to 30 dBi", value, message);
  }
  return true;
}

}  // namespace

bool IsStationOption(const std::string& name) {
  for (const StationOptionHelp& row : kStationOptionHelp) {
    if (name == row.name) return true;
  }
  return false;
}

bool ApplyStationOption(StationChoice& choice, const std::string& name, const std::string& value,
                        std::string& message) {
  Station& station = choice.station;
  double number = 0;
  if (name == "--power") {
    if (!ReadNumber(value, number) || !(number > 0) || number > kMostPowerW) {
      return Refuse(name, "watts above 0 and at most 10000000", value, message);
    }
    station.powerW = number;
  } else if (name == "--tx-gain") {
    return ReadGain(name, value, station.txGainDbi, message);
  } else if (name == "--rx-gain") {
    return ReadGain(name, value, station.rxGainDbi, message);
  } else if (name == "--antenna") {
    const std::string prefix = "dipole:";
    if (value.compare(0, prefix.size(), prefix) != 0 || !ReadNumber(value.substr(prefix.size()), number) ||
        !(number > 0) || number > kMostDipoleHeightM) {
      return Refuse(name, "dipole:HEIGHT_M with a height above 0 and at most 1000 m", value, message);
    }
    station.dipoleHeightM = number;
  } else if (name == "--noise") {
    if (!ReadNoiseEnvironment(value, station.noise)) {
      return Refuse(name, "city, residential, rural or quiet", value, message);
    }
  } else if (name == "--mode") {
    if (!ReadStationMode(value, station.mode)) return Refuse(name, "ssb, cw, ft8, rtty or am", value, message);
  } else if (name == "--required-snr") {
    if (!ReadNumber(value, number) || number < kLeastSnrDbHz || number > kMostSnrDbHz) {
      return Refuse(name, "an SNR from -50 to 100 dB-Hz", value, message);
    }
    station.requiredSnrDbHz = number;
    choice.requiredSnrGiven = true;
  } else if (name == "--reliability") {
    if (!ReadNumber(value, number) || number < kLeastReliability || number > kMostReliability) {
      return Refuse(name, "a percentage from 1 to 99", value, message);
    }
    station.reliability = number / 100;
  } else {
    message = "unknown option " + Quoted(name);
    return false;
  }
  return true;
}

Station ChosenStation(const StationChoice& choice) {
  Station station = choice.station;
  if (!choice.requiredSnrGiven) station.requiredSnrDbHz = RequiredSnrDbHz(station.mode);
  return station;
}

std::string StationLine(const Station& station) {
  std::string text = NumberText(float(station.powerW)) + " W, ";
  if (station.dipoleHeightM > 0) {
    text += "dipole at " + NumberText(float(station.dipoleHeightM)) + " m";
  } else {
    text += NumberText(float(station.txGainDbi)) + " dBi / " + NumberText(float(station.rxGainDbi)) + " dBi";
  }
  text += ", " + NoiseEnvironmentName(station.noise) + " noise, " + StationModeLabel(station.mode) + " at " +
          NumberText(float(std::nearbyint(station.requiredSnrDbHz))) + " dB-Hz, open at " +
          NumberText(float(std::nearbyint(station.reliability * 100))) + " %";
  return text;
}
