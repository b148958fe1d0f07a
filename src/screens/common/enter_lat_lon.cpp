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

// One coordinate in degrees within -limit ... limit, held as a 32-bit value, in radians;
// nothing after Esc. The field takes a sign or the axis's hemisphere letters; a text that is
// neither, or a value beyond the limit, beeps and is asked again with a fresh field.
std::optional<float> EnterRadians(const std::string& prompt, int width, double limit, CoordinateAxis axis) {
  const std::string allowed = std::string(kNumberCharacters) + HemisphereLetters(axis);
  for (;;) {
    const std::optional<std::string> typed = FieldEditor(prompt, allowed, width);
    if (!typed) return std::nullopt;
    const std::optional<double> value = TypedDegrees(*typed, axis);
    if (value && *value >= -limit && *value <= limit) return DegToRad(static_cast<float>(*value));
    Beep();
  }
}

}  // namespace

std::optional<GeoPoint> EnterLatLon() {
  SetNormalColours();
  const std::optional<float> latitude = EnterRadians(kLatitudeLabel, 6, 90, CoordinateAxis::kLatitude);
  if (!latitude) return std::nullopt;
  const std::optional<float> longitude = EnterRadians(kLongitudeLabel, 8, 180, CoordinateAxis::kLongitude);
  if (!longitude) return std::nullopt;
  return GeoPoint{*latitude, *longitude};
}
