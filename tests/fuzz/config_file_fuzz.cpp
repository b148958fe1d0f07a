// "Config.dat" as start-up reads it: any text splits into at most five fields of at most 255
// characters, the program state takes its values from them (a home on the globe), and fields
// the set-up dialog could write (no quote, no line end) come back unchanged from the line it
// writes. A byte-order mark and NUL bytes put before any text change none of its fields.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/apply_config.h"
#include "files/config_file.h"
#include "files/config_writer.h"
#include "fuzz/fuzz_check.h"

namespace {

bool Writable(const std::string& field) { return field.find_first_of("\"\r\n") == std::string::npos; }

bool SameConfig(const Config& a, const Config& b) {
  return a.latitudeText == b.latitudeText && a.longitudeText == b.longitudeText &&
         a.summerTimeRule == b.summerTimeRule && a.formFeedCode == b.formFeedCode && a.gridDigits == b.gridDigits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Config config;
  const int found = ParseConfigLine(text, config);
  FUZZ_CHECK(found >= 0 && found <= 5);
  for (const std::string* field : {&config.latitudeText, &config.longitudeText, &config.summerTimeRule,
                                   &config.formFeedCode, &config.gridDigits}) {
    FUZZ_CHECK(field->size() <= 255);
  }

  if (text.rfind("\xEF\xBB\xBF", 0) != 0) {
    Config marked;
    FUZZ_CHECK(ParseConfigLine(std::string("\xEF\xBB\xBF\0\0", 5) + text, marked) == found);
    FUZZ_CHECK(SameConfig(marked, config));
  }

  ProgramState state;
  ApplyConfig(config, state);
  FUZZ_CHECK(std::fabs(state.homeLatitude) <= 90 && std::fabs(state.homeLongitude) <= 180);
  FUZZ_CHECK(state.printerAvailable == !config.formFeedCode.empty());
  // One character at most for each comma-separated part of the code.
  const std::size_t parts =
      static_cast<std::size_t>(std::count(config.formFeedCode.begin(), config.formFeedCode.end(), ',')) + 1;
  FUZZ_CHECK(state.pageBreak.size() <= parts);

  if (Writable(config.latitudeText) && Writable(config.longitudeText) && Writable(config.summerTimeRule) &&
      Writable(config.formFeedCode) && Writable(config.gridDigits)) {
    Config reread;
    FUZZ_CHECK(ParseConfigLine(FormatConfigLine(config), reread) == 5);
    FUZZ_CHECK(SameConfig(reread, config));
  }
  return 0;
}
