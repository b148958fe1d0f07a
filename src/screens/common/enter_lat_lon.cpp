#include "screens/common/enter_lat_lon.h"

#include "geo/angles.h"
#include "ui/labels.h"
#include "ui/number_field.h"
#include "ui/window.h"

namespace {

// One coordinate in radians from degrees within -limit ... limit, held as a 32-bit value;
// nothing after Esc.
std::optional<float> EnterRadians(const std::string& prompt, int width, double limit) {
  const std::optional<double> value =
      EnterNumber(prompt, width, [limit](double v) { return v >= -limit && v <= limit; });
  if (!value) return std::nullopt;
  return DegToRad(static_cast<float>(*value));
}

}  // namespace

std::optional<GeoPoint> EnterLatLon() {
  SetNormalColours();
  const std::optional<float> latitude = EnterRadians(kLatitudeLabel, 6, 90);
  if (!latitude) return std::nullopt;
  const std::optional<float> longitude = EnterRadians(kLongitudeLabel, 8, 180);
  if (!longitude) return std::nullopt;
  return GeoPoint{*latitude, *longitude};
}
