// The numeric value of a typed text: never NaN, 0 for a text without a digit, negative only
// after a leading minus, and the same value as the C library gives for the number at its start.
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_check.h"
#include "numtext/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double value = NumericValue(text);
  FUZZ_CHECK(!std::isnan(value));
  if (text.find_first_of("0123456789") == std::string::npos) FUZZ_CHECK(value == 0);

  // The leading number as the operator sees it: blanks, a minus, digits and one point.
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  std::size_t end = start + (text[start] == '-' ? 1 : 0);
  bool point = false;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && !point))) {
    point = point || text[end] == '.';
    ++end;
  }
  if (value < 0) FUZZ_CHECK(text[start] == '-');
  const std::string number = text.substr(start, end - start);
  if (number.find_first_of("0123456789") != std::string::npos) {
    // Below the normal doubles the text may be read as 0 instead.
    const double expected = std::strtod(number.c_str(), nullptr);
    FUZZ_CHECK(value == expected || (std::fabs(expected) < DBL_MIN && value == 0));
  } else {
    FUZZ_CHECK(value == 0);
  }
  return 0;
}
