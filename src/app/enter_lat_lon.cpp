#include "app/enter_lat_lon.h"

#include "geo/angles.h"
#include "numtext/number_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {
constexpr const char* kNumberCharacters = "-.1234567890";

// One coordinate in degrees within -limit ... limit; false after Esc.
bool EnterDegrees(const std::string& prompt, int width, double limit, float& degrees) {
  for (;;) {
    std::string text;
    FieldEditor(prompt, text, kNumberCharacters, width);
    if (State().escapeFlag) return false;
    const double value = NumericValue(text);
    if (value >= -limit && value <= limit) {
      degrees = static_cast<float>(value);
      return true;
    }
    Beep();
  }
}
}  // namespace

void EnterLatLon(float& latitude, float& longitude) {
  SetNormalColours();
  float degrees = 0;
  if (!EnterDegrees(State().Labels(5), 6, 90, degrees)) return;
  latitude = DegToRad(degrees);
  if (!EnterDegrees(State().Labels(6), 8, 180, degrees)) return;
  longitude = DegToRad(degrees);
}
