#pragma once
// "Solar.dat": the latest solar flux, A index and K index from NOAA's bulletins, each with the
// date it is for. One line per value, fields in double quotes ended by carriage return and line
// feed: "flux","148","2023-05-03".
#include <optional>
#include <string>

#include "propagation/solar_bulletin.h"

inline constexpr const char* kSolarFileName = "Solar.dat";

struct SolarData {
  std::optional<SolarValue> flux;
  std::optional<SolarValue> aIndex;
  std::optional<SolarValue> kIndex;
};

std::string EncodeSolarFile(const SolarData& data);

// The values of the file's text; a line that is not one of the three, or whose value or date
// does not read, is left out.
SolarData DecodeSolarFile(const std::string& text);

// What is kept after a bulletin: each value it gives replaces the kept one unless that one is
// for a later date.
SolarData MergeSolarBulletin(const SolarData& kept, const SolarBulletin& bulletin);
