// Conversion of the solar flux to the sunspot number.
#include "propagation/solar_activity.h"

#include <cmath>

namespace {

// Constants of the inverted quadratic law, 32-bit as the model holds them:
// 0.52998 is about 0.728², 0.00356 = 4 × 0.00089 and 0.00178 = 2 × 0.00089.
constexpr float kRootBase = 0.52998f;
constexpr float kQuietFlux = 63.75f;  // flux at sunspot number 0
constexpr float kFourQuadratic = 0.00356f;
constexpr float kLinear = 0.728f;
constexpr float kTwoQuadratic = 0.00178f;
constexpr float kQuadratic = 0.00089f;

}  // namespace

bool IsAcceptedFlux(double flux) {
  const double whole = std::floor(flux);
  return whole >= MinimumSolarFlux && whole <= MaximumSolarFlux;
}

std::optional<float> SunspotNumberOfTypedFlux(double flux) {
  if (!IsAcceptedFlux(flux)) return std::nullopt;
  return SunspotFromFlux(static_cast<float>(std::floor(flux)));
}

float SunspotFromFlux(float flux) {
  const double root = std::sqrt(kRootBase - (double(kQuietFlux) - flux) * kFourQuadratic);
  return static_cast<float>(std::floor((root - kLinear) / kTwoQuadratic));
}

float FluxFromSunspot(float sunspotNumber) {
  const double s = sunspotNumber;
  return static_cast<float>(kQuietFlux + kLinear * s + kQuadratic * s * s);
}
