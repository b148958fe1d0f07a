#include "propagation/amateur_bands.h"

std::vector<float> BandsBelow(float frequency) {
  std::vector<float> bands;
  for (auto band = AmateurBands.rbegin(); band != AmateurBands.rend(); ++band) {
    if (*band < frequency) bands.push_back(*band);
  }
  return bands;
}

const char* AmateurBandName(float band) {
  for (std::size_t i = 0; i < AmateurBands.size(); ++i) {
    if (AmateurBands[i] == band) return AmateurBandNames[i];
  }
  return "";
}
