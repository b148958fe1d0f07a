// NumberText and ShownNumber: the 7-significant-digit text of a number.
//
// Rounding to 7 digits is done by printf's "%.6e". It converts the exact binary value and breaks
// an exact decimal tie to the even digit, so its digits are the value rounded to 7 significant
// digits, halves to even, with no double rounding. The point is then placed by hand from the
// digits and exponent, so the locale's decimal point never shows. printf rather than
// std::to_chars: its tables are already mapped for the other formatted numbers, while to_chars'
// with a precision would map about 110 kB more of the program.
//
// Exponent form is used when the rounded value is 10 000 000 or more, or below 1E-07 (.0000001).
// That lower limit keeps every coordinate the entry fields can hold (down to a millionth of a
// degree) and its float round trip in plain decimal form.
#include "numtext/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDigits = 7;           // significant digits shown
constexpr int kHighestFixedExp = 6;  // 9 999 999 is the largest plain number
constexpr int kLowestFixedExp = -7;  // .0000001 is the smallest plain number

// The written exponent: sign and at least two digits ("E+07", "E-08", "E+100").
std::string ExponentText(int exponent) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return buffer;
}

std::string WithoutTrailingZeros(std::string digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

}  // namespace

std::string NumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";  // also -0

  // "d.dddddde±XX": the first digit, six more, and the decimal exponent after rounding.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kDigits - 1, std::fabs(value));
  // buffer[1] is the decimal point, whatever character the locale makes it.
  std::string digits;
  digits += buffer[0];
  digits.append(buffer + 2, kDigits - 1);
  const int exponent = std::atoi(buffer + kDigits + 2);

  std::string text = value < 0 ? "-" : "";
  if (exponent > kHighestFixedExp || exponent < kLowestFixedExp) {
    const std::string more = WithoutTrailingZeros(digits.substr(1));
    text += digits[0];
    if (!more.empty()) text += "." + more;
    return text + ExponentText(exponent);
  }
  std::string whole;
  std::string fraction;
  if (exponent >= 0) {
    whole = digits.substr(0, exponent + 1);
    fraction = digits.substr(exponent + 1);
  } else {
    fraction = std::string(-exponent - 1, '0') + digits;  // no zero before the point
  }
  fraction = WithoutTrailingZeros(fraction);
  text += whole;
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::string ShownNumber(double value) {
  const std::string text = NumberText(value);
  return (text[0] == '-' ? "" : " ") + text + " ";
}
