// NumericValue: the number at the start of a typed text.
#include "numtext/number_text.h"

#include <charconv>
#include <cmath>

double NumericValue(const std::string& text) {
  // Leading blanks are skipped; the number is then an optional "-", digits and at most one
  // point, and it ends at the first other character ("1.2.3" is 1.2, "12-5" is 12).
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0;
  std::string number;
  if (text[at] == '-') number += text[at++];
  bool seenPoint = false;
  bool seenDigit = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    number += c;
  }
  if (!seenDigit) return 0;  // "", "-", "." and "-." are all 0
  double value = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Only hundreds of digits get here: too large means infinity, too small means 0.
    const bool large = number.find_first_of("123456789") < number.find('.');
    value = large ? HUGE_VAL : 0;
    if (number[0] == '-') value = -value;
  }
  return value + 0.0;  // + 0.0 turns "-0" into 0
}
