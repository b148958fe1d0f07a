// DX-cluster lines. Each line of the input is read as a spot line ("DX de" or sh/dx): a spot has
// a call, a time of day and a frequency in the accepted range, and comes only from a line of at
// most the longest length without control characters but BEL and tab (read as blanks); neither
// its fields nor what is passed on holds one.
#include <cstdint>
#include <string>
#include <string_view>

#include "cluster/spot_line.h"
#include "fuzz/fuzz_check.h"
#include "propagation/band_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const SpotLineReading reading = ReadSpotLine(line);
    if (reading.kind == SpotLineKind::kSpot) {
      const DxSpot& spot = reading.spot;
      FUZZ_CHECK(line.size() <= kMaxSpotLineLength + 1);
      FUZZ_CHECK(!spot.dxCall.empty() && !spot.spotter.empty());
      FUZZ_CHECK(spot.hour >= 0 && spot.hour < 24 && spot.minute >= 0 && spot.minute < 60);
      FUZZ_CHECK(spot.frequencyKhz >= kLowestSpotKhz && spot.frequencyKhz <= kHighestSpotKhz);
      FUZZ_CHECK(spot.locator.empty() || spot.locator.size() == 4 || spot.locator.size() == 6);
      for (char c : spot.dxCall + spot.comment + spot.spotter)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 32 && c != 127);
      const AmateurBandEdges* band = BandOfFrequency(spot.frequencyKhz);
      FUZZ_CHECK(band == nullptr || BandNamed(band->name) == band);
    }
    // Passed on in UTF-8 (so a byte 0xC2 comes before each U+0080 ... U+00BF): no C0 but the
    // tab, no DEL, no C1.
    const std::string passed = WithoutControlCharacters(line);
    for (std::size_t i = 0; i < passed.size(); ++i) {
      const auto c = static_cast<unsigned char>(passed[i]);
      FUZZ_CHECK((c >= 32 || c == '\t') && c != 127);
      FUZZ_CHECK(c != 0xC2 || i + 1 >= passed.size() || static_cast<unsigned char>(passed[i + 1]) >= 0xA0);
    }
    start = end + 1;
  }
  return 0;
}
