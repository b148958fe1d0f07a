#pragma once
// The amateur bands by name, with their edges in kHz (the widest of the regions' allocations),
// from 160 m to 1.25 m, then 2200 m and 630 m: the band a spot or a logged contact is on.
#include <array>
#include <string_view>

struct AmateurBandEdges {
  const char* name;  // "20m", as loggers write it
  double lowKhz;
  double highKhz;
};

inline constexpr std::array<AmateurBandEdges, 16> BandPlan = {{
    {"160m", 1800, 2000},
    {"80m", 3500, 4000},
    {"60m", 5060, 5450},
    {"40m", 7000, 7300},
    {"30m", 10100, 10150},
    {"20m", 14000, 14350},
    {"17m", 18068, 18168},
    {"15m", 21000, 21450},
    {"12m", 24890, 24990},
    {"10m", 28000, 29700},
    {"6m", 50000, 54000},
    {"4m", 70000, 71000},
    {"2m", 144000, 148000},
    {"1.25m", 222000, 225000},
    // The two LF and MF bands last, so that the HF ... VHF bands keep their places from 0 on.
    {"2200m", 135.7, 137.8},
    {"630m", 472, 479},
}};

// The band a frequency (kHz) lies in, edges included; nullptr between the bands.
const AmateurBandEdges* BandOfFrequency(double khz);

// The band of a name in any letter case, with or without a blank before the "m" ("20m",
// "20 M"); nullptr for any other text.
const AmateurBandEdges* BandNamed(std::string_view name);
