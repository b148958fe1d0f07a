#include "geo/rotator_range.h"

#include <charconv>
#include <cmath>

namespace {

// A number, the whole text of it; "-180", "450", "12.5".
bool ReadLimit(const std::string& text, float& value) {
  if (text.empty()) return false;
  const char* start = text.data();
  if (*start == '+') ++start;
  const auto result = std::from_chars(start, text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

bool ReadRotatorRange(const std::string& text, RotatorRange& range, std::string& message) {
  const std::size_t colon = text.find(':');
  RotatorRange read;
  if (colon == std::string::npos || !ReadLimit(text.substr(0, colon), read.minimum) ||
      !ReadLimit(text.substr(colon + 1), read.maximum)) {
    message = "expected MIN:MAX in degrees (-180:180, 0:450), got \"" + text + "\"";
    return false;
  }
  if (read.minimum >= read.maximum) {
    message = "expected MIN below MAX, got \"" + text + "\"";
    return false;
  }
  if (read.minimum < kLowestRotatorLimit || read.maximum > kHighestRotatorLimit) {
    message = "expected limits within -360 ... 720 degrees, got \"" + text + "\"";
    return false;
  }
  range = read;
  return true;
}

std::optional<float> AzimuthForBearing(float bearing, const RotatorRange& range, float current) {
  // A limit a hair off a whole degree (hamlib's floats) still takes the bearing at it.
  constexpr double kSlack = 0.01;
  std::optional<float> best;
  const double base = std::fmod(double{bearing}, 360.0);
  for (int turns = -2; turns <= 2; ++turns) {
    const double azimuth = base + 360.0 * turns;
    if (azimuth < range.minimum - kSlack || azimuth > range.maximum + kSlack) continue;
    if (!best || std::fabs(azimuth - current) < std::fabs(double{*best} - current)) {
      best = static_cast<float>(std::fmin(std::fmax(azimuth, double{range.minimum}), double{range.maximum}));
    }
  }
  return best;
}

float BearingOfAzimuth(float azimuth) {
  double bearing = std::fmod(double{azimuth}, 360.0);
  if (bearing < 0) bearing += 360;
  return static_cast<float>(bearing);
}
