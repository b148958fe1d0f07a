#include "screens/common/enter_lat_lon.h"

#include <optional>

#include "geo/angles.h"
#include "geo/typed_degrees.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/number_field.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

// One coordinate in degrees within -limit ... limit, held as a 32-bit value; false after Esc.
// The field takes a sign or the axis's hemisphere letters; a text that is neither, or a value
// beyond the limit, beeps and is asked again with a fresh field.
bool EnterDegrees(const std::string& prompt, int width, double limit, CoordinateAxis axis, float& degrees) {
  const std::string allowed = std::string(kNumberCharacters) + HemisphereLetters(axis);
  for (;;) {
    std::string typed;
    FieldEditor(prompt, typed, allowed, width);
    if (State().escapeFlag) return false;
    const std::optional<double> value = TypedDegrees(typed, axis);
    if (value && *value >= -limit && *value <= limit) {
      degrees = static_cast<float>(*value);
      return true;
    }
    Beep();
  }
}

}  // namespace

void EnterLatLon(float& latitude, float& longitude) {
  SetNormalColours();
  float degrees = 0;
  if (!EnterDegrees(kLatitudeLabel, 6, 90, CoordinateAxis::kLatitude, degrees)) return;
  latitude = DegToRad(degrees);
  if (!EnterDegrees(kLongitudeLabel, 8, 180, CoordinateAxis::kLongitude, degrees)) return;
  longitude = DegToRad(degrees);
}
