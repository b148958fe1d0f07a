#include "screens/common/enter_lat_lon.h"

#include <optional>

#include "geo/angles.h"
#include "ui/program_state.h"
#include "ui/labels.h"
#include "ui/number_field.h"
#include "ui/window.h"

namespace {

// One coordinate in degrees within -limit ... limit, held as a 32-bit value; false after Esc.
bool EnterDegrees(const std::string& prompt, int width, double limit, float& degrees) {
  const std::optional<double> value =
      EnterNumber(prompt, width, [limit](double v) { return v >= -limit && v <= limit; });
  State().escapeFlag = !value.has_value();
  if (!value) return false;
  degrees = static_cast<float>(*value);
  return true;
}

}  // namespace

void EnterLatLon(float& latitude, float& longitude) {
  SetNormalColours();
  float degrees = 0;
  if (!EnterDegrees(kLatitudeLabel, 6, 90, degrees)) return;
  latitude = DegToRad(degrees);
  if (!EnterDegrees(kLongitudeLabel, 8, 180, degrees)) return;
  longitude = DegToRad(degrees);
}
