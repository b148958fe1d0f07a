#pragma once
// One prefix database entry and its 134-byte form in "Dx.dat" (little-endian, no gaps):
//   0 recordNumber (int16)   2 prefix (4 chars)     6 zone (int16)    8 country (28 chars)
//  36 continent (10 chars)  46 latitude (float)   50 longitude (float, west positive)
//  54 displayLine (80 chars)
// Text fields are filled with blanks on the right and cut when too long; no terminating zero.
#include <cstdint>
#include <string>

inline constexpr int kPrefixRecordBytes = 134;
inline constexpr int kPrefixWidth = 4;
inline constexpr int kCountryWidth = 28;
inline constexpr int kContinentWidth = 10;
inline constexpr int kDisplayLineWidth = 80;

// In memory the display line lives in the table's DisplayLines, not in the record.
struct PrefixRecord {
  std::int16_t recordNumber = 0;  // 1-based place in the table when last written
  std::string prefix;             // call-sign prefix, up to 4 characters
  std::int16_t zone = 0;
  std::string country;    // up to 28 characters
  std::string continent;  // up to 10 characters
  float latitude = 0;     // degrees, north positive
  float longitude = 0;    // degrees, WEST positive, east negative
};

// The text cut to width or filled with blanks (32) on the right to width.
std::string FixedWidthText(const std::string& text, int width);

// The 134 bytes of a record with its display line, field by field.
void EncodePrefixRecord(const PrefixRecord& record, const std::string& displayLine, std::string& bytes);

// A record and its display line from 134 bytes starting at offset of bytes (which must hold them).
void DecodePrefixRecord(const std::string& bytes, std::size_t offset, PrefixRecord& record, std::string& displayLine);
