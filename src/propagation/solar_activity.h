#pragma once
// Solar activity: the 10.7 cm solar flux an operator types and the sunspot number it gives.
#include <optional>
#include <string>

// The result of one solar-flux entry.
struct SolarActivity {
  std::string fluxText;        // the entry as typed, without leading and trailing blanks
  float sunspotNumber = 0.0f;  // whole-number sunspot number S, 1 ... 290 for an accepted flux
};

// The accepted whole-number flux range, 10.7 cm solar flux units, both ends included.
inline constexpr float MinimumSolarFlux = 65.0f;
inline constexpr float MaximumSolarFlux = 350.0f;

// True when the floored flux lies in MinimumSolarFlux ... MaximumSolarFlux (false for NaN):
// 350.5 is accepted, 64.9 is not.
bool IsAcceptedFlux(double flux);

// The sunspot number of a typed flux, by the one rule of the flux entry and of tarvolin-calc's
// --flux: the flux's whole part must be accepted (IsAcceptedFlux), and SunspotFromFlux of that
// whole part is the number. No value for any other flux.
std::optional<float> SunspotNumberOfTypedFlux(double flux);

// Sunspot number S for a whole-number flux F (solar flux units): the fraction-dropped root of
// F = 63.75 + 0.728 S + 0.00089 S². F = 65 gives 1, 350 gives 290. Outside the accepted range
// the same formula applies; a flux below about -85.1 (no real root) or a NaN flux gives NaN.
float SunspotFromFlux(float flux);

// The 10.7 cm solar flux of a sunspot number S by the same law, F = 63.75 + 0.728 S + 0.00089 S²
// (solar flux units): 0 gives 63.75, 100 gives 145.45. NaN gives NaN.
float FluxFromSunspot(float sunspotNumber);
