// NumericValue: the number at the start of a typed text.
#include "numtext/number_text.h"

#include <charconv>
#include <cmath>

namespace {

// The number a text begins with: after leading blanks, an optional "-", then digits and at most
// one point, up to the first other character ("1.2.3" gives "1.2", "12-5" gives "12").
struct LeadingNumber {
  std::string text;
  bool hasDigit = false;
};

LeadingNumber LeadingNumberOf(const std::string& text) {
  LeadingNumber number;
  std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return number;
  if (text[at] == '-') number.text += text[at++];
  bool seenPoint = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c >= '0' && c <= '9') {
      number.hasDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    number.text += c;
  }
  return number;
}

}  // namespace

double NumericValue(const std::string& text) {
  const LeadingNumber leading = LeadingNumberOf(text);
  if (!leading.hasDigit) return 0;  // "", "-", "." and "-." are all 0
  const std::string& number = leading.text;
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
