#include "app/apply_config.h"

#include "base/globe_limits.h"
#include "base/text.h"
#include "numtext/number_text.h"

namespace {
// A home off the globe (only a damaged file holds one: the set-up dialog writes none) counts as
// 0, like a text without a number; every figure computed from it would be NaN or nonsense.
float OnTheGlobe(float degrees, bool (*isOnGlobe)(float)) { return isOnGlobe(degrees) ? degrees : 0; }
}  // namespace

void ApplyConfig(const Config& config, ProgramState& state) {
  state.homeLatitude = OnTheGlobe(CoordinateFromText(config.latitudeText, 'S'), IsLatitudeOnGlobe);
  state.homeLongitude = OnTheGlobe(CoordinateFromText(config.longitudeText, 'E'), IsLongitudeOnGlobe);
  state.summerTimeRule = config.summerTimeRule;
  state.sixDigitGrid = NumericValue(config.gridDigits) > 4;
  if (config.formFeedCode.empty()) {
    state.printerAvailable = false;
    state.pageBreak.clear();
  } else {
    state.printerAvailable = true;
    state.pageBreak = PageBreakFromCode(Trim(config.formFeedCode));
  }
}
