#pragma once
// The amateur HF bands from 160 m to 10 m, by their lower edge in MHz, and the ones a forecast
// hour can use.
#include <array>
#include <vector>

inline constexpr std::array<float, 9> AmateurBands = {1.8f, 3.5f, 7.0f, 10.1f, 14.0f, 18.068f, 21.0f, 24.89f, 28.0f};
// Their names by wavelength, in the same order.
inline constexpr std::array<const char*, 9> AmateurBandNames = {"160 m", "80 m", "40 m", "30 m", "20 m",
                                                                "17 m",  "15 m", "12 m", "10 m"};

// The name of a band of AmateurBands by its lower edge ("20 m" for 14); empty for any other.
const char* AmateurBandName(float band);

// The bands that lie below a frequency (an hour's FOT, MHz), the highest first; none for NaN.
std::vector<float> BandsBelow(float frequency);
