#include "propagation/amateur_bands.h"

std::vector<float> BandsBelow(float frequency) {
  std::vector<float> bands;
  for (auto band = AmateurBands.rbegin(); band != AmateurBands.rend(); ++band) {
    if (*band < frequency) bands.push_back(*band);
  }
  return bands;
}
