#include "prefixdb/record_field_value.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "numtext/number_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of text from position at: sign, digits with at
// most one point, then an exponent only when at least one digit follows its letter.
std::size_t NumberLength(const std::string& text, std::size_t at) {
  std::size_t end = at;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  bool digits = false;
  bool point = false;
  for (; end < text.size(); ++end) {
    if (IsDigit(text[end]))
      digits = true;
    else if (text[end] == '.' && !point)
      point = true;
    else
      break;
  }
  if (!digits) return 0;
  if (end < text.size() && (text[end] == 'E' || text[end] == 'e')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      while (exponent < text.size() && IsDigit(text[exponent])) ++exponent;
      end = exponent;
    }
  }
  return end - at;
}

}  // namespace

double RecordFieldValue(const std::string& text) {
  const std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  const std::size_t length = NumberLength(text, at);
  if (length == 0) return 0;
  std::string number = text.substr(at, length);
  if (number[0] == '+') number.erase(0, 1);  // from_chars takes a minus sign only
  double value = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too large becomes infinity, too small becomes 0; the sign is kept either way.
    const std::size_t e = number.find_first_of("Ee");
    const bool large = e == std::string::npos || number[e + 1] != '-';
    value = large ? HUGE_VAL : 0;
    if (number[0] == '-') value = -value;
  }
  return value + 0.0;  // "-0" is stored as 0
}

std::int16_t ZoneValue(const std::string& text) { return RoundToInt16(RecordFieldValue(text)); }

bool IsZoneInField(std::int16_t zone) { return zone >= -9 && zone <= 99; }

float DegreesValue(const std::string& text) {
  const double value = RecordFieldValue(text);
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}
