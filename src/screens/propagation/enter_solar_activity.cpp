#include "screens/propagation/enter_solar_activity.h"

#include <cmath>
#include <string>

#include "ui/field_editor.h"
#include "ui/number_field.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kFluxFieldWidth = 3;

}  // namespace

void EnterSolarActivity(SolarActivity& activity) {
  double value = 0;
  std::string typed;
  const auto accepted = [](double v) { return SunspotNumberOfTypedFlux(v).has_value(); };
  if (!EnterNumber("Solar Flux (65 to 350):", kFluxFieldWidth, accepted, value, typed)) {
    State().escapeFlag = true;
    ClearWorkArea();
    return;
  }
  activity.fluxText = Trim(typed);
  activity.sunspotNumber = SunspotNumberOfTypedFlux(value).value();
}
