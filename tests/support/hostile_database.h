#pragma once
// One small "Dx.dat" of damaged and edge entries, for the tests that take it through every
// screen, printout and tarvolin-calc subcommand: NaN, the infinities, huge values, a position
// off the globe, subnormals, both zeros, the pole and the date line and the values just past
// them, zones and record numbers at the ends of their range, and texts holding ESC, BEL, BS and
// NUL. Each stored display line is one that looks valid (40.00 N., 75.00 W., zone 7), as a
// damaged file may hold: the program must not show it for a damaged number.
#include <cmath>
#include <cstdint>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "prefixdb/display_line.h"
#include "prefixdb/prefix_record.h"
#include "support/prefix_tables.h"

struct HostileEntry {
  std::string prefix;  // unique, and no prefix starts another: a prefix search finds exactly it
  std::string country;
  std::int16_t recordNumber;
  std::int16_t zone;
  float latitude;
  float longitude;
  bool damagedPosition;  // a coordinate is off the globe: every figure from it is "---"
};

inline const std::vector<HostileEntry>& HostileEntries() {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  const float subnormal = std::numeric_limits<float>::denorm_min() * 71362;  // about 1.0E-40
  static const std::vector<HostileEntry> entries = {
      {"QNA", "Quiet lat", 1, 5, nan, 75, true},
      {"QPI", "Plus big", 2, 5, inf, 75, true},
      {"QMI", "Minus big", 3, 5, 40, -inf, true},
      {"QPH", "Plus huge", 4, 5, 3e38f, 3e38f, true},
      {"QMH", "Minus huge", 5, 5, -3e38f, -3e38f, true},
      {"QOF", "Off the globe", 6, 5, 95, 400, true},
      {"QPS", "Plus tiny", 7, 5, subnormal, 10, true},
      {"QMS", "Minus tiny", 8, 5, 10, -subnormal, true},
      {"QZE", "Zeros", 9, 5, 0.0f, 0.0f, false},
      {"QMZ", "Minus zeros", 10, 5, -0.0f, -0.0f, false},
      {"QPO", "Pole and date line", 11, 5, 90, 180, false},
      {"QLA", "Past the pole", 12, 5, std::nextafter(90.0f, 91.0f), 0, true},
      {"QLO", "Past the date line", 13, 5, 0, std::nextafter(-180.0f, -181.0f), true},
      {"QZL", "Zone low", 14, -32768, 10, 10, false},
      {"QZH", "Zone high", 15, 32767, 20, 20, false},
      {"QR1", "Record number -1", -1, 5, 30, 30, false},
      {"QR2", "Record number -32768", -32768, 5, 35, 35, false},
      {"QCT", std::string("Ctl\x1b[31mRED\x07\x08\0x", 15), 18, 14, 51.5f, .1f, false},
  };
  return entries;
}

inline PrefixRecord HostileRecord(const HostileEntry& entry) {
  const std::string continent = entry.prefix == "QCT" ? std::string("Eu\x1b[2J\0", 8) : "Testland";
  PrefixRecord record = RecordOf(entry.prefix, entry.country, entry.zone, continent, entry.latitude, entry.longitude);
  record.recordNumber = entry.recordNumber;
  return record;
}

// The "Dx.dat" bytes, records in the order above, each with a valid-looking stored line.
inline std::string HostileDatabaseBytes() {
  std::string bytes;
  std::string one;
  for (const HostileEntry& entry : HostileEntries()) {
    const PrefixRecord record = HostileRecord(entry);
    PrefixRecord looksValid = record;
    looksValid.zone = 7;
    looksValid.latitude = 40;
    looksValid.longitude = 75;
    std::string line;
    FormatDisplayLine(looksValid, line);
    EncodePrefixRecord(record, line, one);
    bytes += one;
  }
  return bytes;
}

// The first text a damaged figure would leave behind: "NaN", "Inf" (any case), an exponent
// form ("3E+38"), a pattern's "%" overflow; empty when there is none.
inline std::string GarbageIn(const std::string& text) {
  static const std::regex garbage("NaN|nan|Inf|inf|[0-9]E[+-][0-9]|%");
  std::smatch found;
  return std::regex_search(text, found, garbage) ? found.str() : std::string();
}
