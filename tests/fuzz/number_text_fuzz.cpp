// The number-to-text conventions on any double and float: the 7-digit text reads back within
// half a unit of its 7th digit, carries no zero before the point and no trailing zeros; shown
// numbers have their blanks; patterns keep their width or start with "%"; degree texts have two
// decimals, clock texts their fixed form.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "numtext/number_text.h"
#include "sun/sun_times.h"

namespace {

template <typename T>
T ValueAt(const std::uint8_t* data, std::size_t size, std::size_t offset) {
  T value{};
  if (offset + sizeof value <= size) std::memcpy(&value, data + offset, sizeof value);
  return value;
}

void CheckNumberText(double value) {
  const std::string text = NumberText(value);
  FUZZ_CHECK(!text.empty() && text.size() <= 15);  // "-.0000001234567"
  const std::string shown = ShownNumber(value);
  FUZZ_CHECK(shown == (text[0] == '-' ? "" : " ") + text + " ");
  if (!std::isfinite(value) || text.find('E') != std::string::npos) return;

  const std::size_t digits = text[0] == '-' ? 1 : 0;
  FUZZ_CHECK(text.compare(digits, 2, "0.") != 0);  // ".5", never "0.5"
  if (text.find('.') != std::string::npos) FUZZ_CHECK(text.back() != '0' && text.back() != '.');
  const double back = NumericValue(text);
  FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * 5.000001e-7);
}

void CheckPatterns(double value) {
  for (const char* pattern : {"###", "#####,", "###.#"}) {
    const std::string text = PatternNumber(pattern, value);
    FUZZ_CHECK(text.size() == std::strlen(pattern) || (!text.empty() && text[0] == '%'));
  }
}

void CheckDegrees(float degrees) {
  const DegreesText shown = FormatDegrees(degrees);
  FUZZ_CHECK(shown.sign == (degrees > 0 ? 1 : degrees < 0 ? -1 : 0));
  const std::size_t point = shown.text.find('.');
  FUZZ_CHECK(point != std::string::npos && shown.text.size() >= 3);
  // Two decimals wherever the number text has no exponent.
  const float magnitude = std::fabs(degrees);
  if (magnitude == 0 || (magnitude >= 1e-6f && magnitude < 1e6f)) FUZZ_CHECK(shown.text.size() - point == 3);
  // A place shows its magnitude and mark, or "---" exactly where it is off the globe in degrees.
  const LatLonText both = FormatLatLon(degrees, -degrees);
  for (const std::string& text : {both.latitude, both.longitude}) {
    FUZZ_CHECK(text == "---" || (text.size() > 3 && text[text.size() - 3] == ' ' && text.back() == '.'));
  }
  FUZZ_CHECK((both.latitude == "---") == !IsLatitudeOnGlobe(RadToDeg(degrees)));
  FUZZ_CHECK((both.longitude == "---") == !IsLongitudeOnGlobe(RadToDeg(-degrees)));
}

void CheckClock(float hours) {
  const std::string clock = FormatClock(hours);
  FUZZ_CHECK(clock == "NONE" || clock == "--:--:--" || (clock.size() == 8 && clock[2] == ':' && clock[5] == ':'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const double value = ValueAt<double>(data, size, 0);
  const float single = ValueAt<float>(data, size, 8);
  CheckNumberText(value);
  CheckNumberText(single);
  CheckPatterns(value);
  CheckPatterns(single);
  CheckDegrees(single);
  CheckDegrees(static_cast<float>(value));
  CheckClock(single);
  return 0;
}
