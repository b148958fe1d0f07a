#pragma once
// A number inside a report line: the program's number text with its leading blank for a
// non-negative value (" 51", "-3"), without the trailing blank a number shown alone gets.
#include <algorithm>
#include <cmath>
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

// The text placed so that it is centred on column `centre` of a printed line (columns from 1):
// it starts in column centre - length / 2, halves to the even column, blanks before it. An
// empty text stays empty; a text too long for its centre starts in column 1.
inline std::string CenteredOn(int centre, const std::string& text) {
  if (text.empty()) return text;
  const double column = RoundHalfEven(centre - static_cast<double>(text.size()) / 2);
  return std::string(column > 1 ? static_cast<std::size_t>(column) - 1 : 0, ' ') + text;
}

// What a report shows in place of a figure that cannot be computed (NaN or an infinity).
inline constexpr const char* kNoFigure = "---";

// NumberInLine, or " ---" for a figure that is not finite.
inline std::string FigureInLine(double value) {
  return std::isfinite(value) ? NumberInLine(value) : std::string(" ") + kNoFigure;
}

// PatternNumber, or "---" right-aligned in the pattern's width for a figure that is not finite.
inline std::string PatternFigure(const std::string& pattern, double value) {
  if (std::isfinite(value)) return PatternNumber(pattern, value);
  const std::string dashes = kNoFigure;
  return std::string(pattern.size() > dashes.size() ? pattern.size() - dashes.size() : 0, ' ') + dashes;
}
