#include "geo/typed_degrees.h"

#include "numtext/number_text.h"

namespace {

// Digits with at most one point, at least one digit.
bool IsUnsignedNumber(const std::string& text) {
  int digits = 0, points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

const char* HemisphereLetters(CoordinateAxis axis) { return axis == CoordinateAxis::kLatitude ? "NS" : "EW"; }

std::optional<double> TypedDegrees(const std::string& text, CoordinateAxis axis) {
  std::size_t letters = 0;
  for (char c : text) letters += IsLetter(c);
  if (letters == 0) return NumericValue(text);
  if (letters > 1 || text.size() < 2) return std::nullopt;
  const bool first = IsLetter(text.front());
  const char letter = Upper(first ? text.front() : text.back());
  if (!first && !IsLetter(text.back())) return std::nullopt;  // a letter inside the number
  const std::string number = first ? text.substr(1) : text.substr(0, text.size() - 1);
  if (!IsUnsignedNumber(number)) return std::nullopt;
  const std::string allowed = HemisphereLetters(axis);
  if (allowed.find(letter) == std::string::npos) return std::nullopt;
  const double magnitude = NumericValue(number);
  // South and east are the negative sides; zero stays zero whatever its letter.
  const bool negative = letter == 'S' || letter == 'E';
  return negative && magnitude != 0 ? -magnitude : magnitude;
}
