#include "propagation/band_plan.h"

#include <cctype>
#include <string>

const AmateurBandEdges* BandOfFrequency(double khz) {
  for (const AmateurBandEdges& band : BandPlan) {
    if (khz >= band.lowKhz && khz <= band.highKhz) return &band;
  }
  return nullptr;
}

const AmateurBandEdges* BandNamed(std::string_view name) {
  std::string key;
  for (char c : name) {
    if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const AmateurBandEdges& band : BandPlan) {
    if (key == band.name) return &band;
  }
  return nullptr;
}
