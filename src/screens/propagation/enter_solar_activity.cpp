#include "screens/propagation/enter_solar_activity.h"

#include <cmath>
#include <optional>
#include <string>

#include "files/file_names.h"
#include "files/safe_read.h"
#include "numtext/number_text.h"
#include "propagation/offered_flux.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/number_field.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kFluxFieldWidth = 3;
// Solar.dat holds three short lines; a larger file is no such file.
constexpr std::size_t kLargestSolarFile = 1u << 16;

// The flux of the data directory's Solar.dat (the working directory), when it is fresh.
std::optional<std::string> KeptFlux() {
  std::string text;
  std::string message;
  if (!ReadWholeFile(ResolveFileName(kSolarFileName), text, message, SystemFileLayer(), kLargestSolarFile)) {
    return std::nullopt;
  }
  return OfferedFlux(DecodeSolarFile(text), ThePlatform().Today());
}

}  // namespace

std::optional<SolarActivity> EnterSolarActivity() {
  // The first field offers the kept flux; a refused value asks again with an empty one.
  std::string offered = KeptFlux().value_or("");
  for (;;) {
    const std::optional<std::string> typed =
        FieldEditor("Solar Flux (65 to 350):", kNumberCharacters, kFluxFieldWidth, offered);
    offered.clear();
    if (!typed) {
      ClearWorkArea();
      return std::nullopt;
    }
    const std::optional<float> sunspotNumber = SunspotNumberOfTypedFlux(NumericValue(*typed));
    if (sunspotNumber) return SolarActivity{Trim(*typed), *sunspotNumber};
    Beep();
  }
}
