#include "screens/propagation/enter_solar_activity.h"

#include <cmath>
#include <string>

#include "ui/field_editor.h"
#include "ui/number_field.h"
#include "ui/window.h"

namespace {

constexpr int kFluxFieldWidth = 3;

}  // namespace

std::optional<SolarActivity> EnterSolarActivity() {
  const auto accepted = [](double v) { return IsAcceptedFlux(static_cast<float>(std::floor(v))); };
  const std::optional<TypedNumber> flux = EnterTypedNumber("Solar Flux (65 to 350):", kFluxFieldWidth, accepted);
  if (!flux) {
    ClearWorkArea();
    return std::nullopt;
  }
  return SolarActivity{Trim(flux->text), SunspotFromFlux(static_cast<float>(std::floor(flux->value)))};
}
