#pragma once
// A number inside a report line: the program's number text with its leading blank for a
// non-negative value (" 51", "-3"), without the trailing blank a number shown alone gets.
#include <algorithm>
#include <string>

#include "numtext/number_text.h"

inline std::string NumberInLine(double value) {
  std::string text = ShownNumber(value);
  text.pop_back();  // ShownNumber always ends in one blank
  return text;
}

// Places text on a report line so that it starts at `column` (1-based), filling with blanks;
// what the line already holds from that column on is overwritten.
inline void PlaceAt(std::string& line, int column, const std::string& text) {
  const std::size_t start = static_cast<std::size_t>(column - 1);
  if (line.size() < start) line.resize(start, ' ');
  line.replace(start, std::min(text.size(), line.size() - start), text);
}
