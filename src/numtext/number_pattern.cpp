// PatternNumber and PatternText: numbers placed in fixed-width columns.
//
// A pattern is a run of "#" digit places, optionally with a "," (thousands commas; it takes a
// column too) and a "." followed by the decimal places; its length is the field width. The value
// is rounded to the decimals by printf's "%.*f" (exact, halves to even on the binary value, as
// in NumberText), a zero result loses its minus sign, and whole parts below 1 keep their "0"
// ("  0.5"). A value whose text is wider than the field, and NaN or an infinity, is written as
// "%" followed by the NumberText of the rounded value, without padding or commas ("%1234").
#include "numtext/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct PatternShape {
  int width = 0;
  int decimals = 0;
  bool thousandsCommas = false;
};

PatternShape ShapeOf(const std::string& pattern) {
  PatternShape shape;
  shape.width = static_cast<int>(pattern.size());
  const auto point = pattern.find('.');
  if (point != std::string::npos) shape.decimals = static_cast<int>(pattern.size() - point - 1);
  shape.thousandsCommas = pattern.find(',') != std::string::npos;
  return shape;
}

// The finite value rounded to the given decimals, in plain digits ("-1234.5").
std::string FixedText(double value, int decimals) {
  char buffer[400];  // the largest double has 309 whole digits
  // The programs leave LC_NUMERIC at "C", so the point is a '.' for the reading back below.
  const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return std::string(buffer, std::size_t(std::clamp(length, 0, int(sizeof buffer) - 1)));
}

// "-1234567.5" becomes "-1,234,567.5".
std::string WithThousandsCommas(const std::string& text) {
  const std::size_t start = text[0] == '-' ? 1 : 0;
  std::size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  std::string result = text.substr(0, start);
  for (std::size_t i = start; i < end; ++i) {
    if (i > start && (end - i) % 3 == 0) result.push_back(',');
    result.push_back(text[i]);
  }
  return result + text.substr(end);
}

// "%" and the value in full, for a value too wide for its field.
std::string Overflowed(double value) {
  std::string text = "%";
  text += NumberText(value);
  return text;
}

}  // namespace

std::string PatternNumber(const std::string& pattern, double value) {
  const PatternShape shape = ShapeOf(pattern);
  if (!std::isfinite(value)) return Overflowed(value);

  std::string text = FixedText(value, shape.decimals);
  double rounded = 0;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  if (rounded == 0) {
    rounded = 0;
    if (text[0] == '-') text = text.substr(1);
  }
  if (shape.thousandsCommas) text = WithThousandsCommas(text);
  if (static_cast<int>(text.size()) > shape.width) return Overflowed(rounded);
  return std::string(shape.width - text.size(), ' ') + text;
}

std::string PatternText(const std::string& text) { return text; }
