#pragma once
// Reading "Config.dat": five quoted text fields on one line, and the values in them.
#include <string>

inline constexpr const char* kConfigFileName = "Config.dat";

// The five fields in file order.
struct Config {
  std::string latitudeText;    // "5.25 N."
  std::string longitudeText;   // "7.50 W." (west positive)
  std::string summerTimeRule;  // "U", "E" or "N"
  std::string formFeedCode;    // "12"; empty when there is no printer
  std::string gridDigits;      // "4" or "6"
};

// Splits the first line of the file's text into the five fields. A byte-order mark at the start,
// and blanks and control bytes (NUL) before a field, are skipped; a field with a double quote
// before its comma runs from that quote to the next one and may hold commas (the bytes before
// the quote are no part of it); any other field runs to the next comma or the line end; at most
// 255 characters are kept. Fields that are not there are empty. Returns how many fields were
// found.
int ParseConfigLine(const std::string& text, Config& config);

// Reads the file (its first 16 KiB, which hold the line many times over); false when it
// cannot be read, with the reason in message when one is asked for.
bool ReadConfigFile(const std::string& name, Config& config);
bool ReadConfigFile(const std::string& name, Config& config, std::string& message);

// Degrees of a coordinate text: the number at its start, negative when the first letter
// after the number is negativeLetter ('S' for the latitude, 'E' for the longitude).
float CoordinateFromText(const std::string& text, char negativeLetter);

// The page-break text of a form-feed code: each comma-separated part becomes the character
// whose code is its value rounded halves to even; a part outside 0-255 gives nothing.
std::string PageBreakFromCode(const std::string& formFeedCode);
