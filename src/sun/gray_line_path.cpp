#include "sun/gray_line_path.h"

#include <algorithm>
#include <cmath>

#include "geo/angles.h"
#include "geo/geo_constants.h"
#include "sun/sun_altitude.h"
#include "sun/sun_constants.h"

// Notation: the hour angle h of the sun at a place is the sun's longitude west of the place,
// h = (utc - 12 + E) k - lon (k radians per hour, lon west positive): negative in the morning.
// The sine of the sun's altitude is s + c cos h with s = sin lat sin dec, c = cos lat cos dec.
namespace {

constexpr double kHoursPerDay = sun::kHoursPerDay;
constexpr double kTouching = 1e-9;  // hours: two spans this close are one

// The hour angle of a UTC hour at a place, brought into -pi ... pi.
double HourAngle(const GeoPoint& place, const SunPositionValues& sun, double utc) {
  double h = (utc - 12 + sun.equationOfTime) * sun::kRadiansPerHour - place.longitude;
  h = std::remainder(h, geo::kTwoPi);
  return h;
}

// Adds the UTC hours of the hour angles low ... high (morning or evening) that lie in 0 ... 24.
void AddHourAngles(const GeoPoint& place, const SunPositionValues& sun, double low, double high,
                   std::vector<HourSpan>& spans) {
  const double start = (low + place.longitude) / sun::kRadiansPerHour + 12 - sun.equationOfTime;
  const double end = start + (high - low) / sun::kRadiansPerHour;
  for (int shift = -2; shift <= 2; ++shift) {
    const double from = std::max(0.0, start + shift * kHoursPerDay);
    const double to = std::min(kHoursPerDay, end + shift * kHoursPerDay);
    if (to > from) spans.push_back({from, to});
  }
}

// Spans sorted and joined where they touch or overlap.
std::vector<HourSpan> Joined(std::vector<HourSpan> spans) {
  std::sort(spans.begin(), spans.end(), [](const HourSpan& a, const HourSpan& b) { return a.start < b.start; });
  std::vector<HourSpan> joined;
  for (const HourSpan& span : spans) {
    if (!joined.empty() && span.start <= joined.back().end + kTouching) {
      joined.back().end = std::max(joined.back().end, span.end);
    } else {
      joined.push_back(span);
    }
  }
  return joined;
}

TwilightSide SideAt(const GeoPoint& place, const SunPositionValues& sun, double utc) {
  return HourAngle(place, sun, utc) < 0 ? TwilightSide::kSunrise : TwilightSide::kSunset;
}

}  // namespace

std::vector<HourSpan> GrayLineHoursOfDay(const GeoPoint& place, const SunPositionValues& sun) {
  const double s = std::sin(double{place.latitude}) * std::sin(double{sun.declination});
  const double c = std::cos(double{place.latitude}) * std::cos(double{sun.declination});
  const double deepest = std::sin(-double{DegToRad(GrayLineBandDepth)});
  // The altitude lies in the band where cos h <= -s / c (at or below the horizon) and
  // cos h >= (deepest - s) / c (no deeper than the band): |h| from the first angle to the second.
  double nearest = 0;
  double farthest = geo::kPi;
  if (c < 1e-12) {
    if (s > 0 || s < deepest) return {};
  } else {
    const double horizon = -s / c;
    const double edge = (deepest - s) / c;
    if (horizon < -1 || edge > 1) return {};
    nearest = horizon >= 1 ? 0 : std::acos(horizon);
    farthest = edge <= -1 ? geo::kPi : std::acos(edge);
    if (farthest <= nearest) return {};
  }
  std::vector<HourSpan> spans;
  AddHourAngles(place, sun, -farthest, -nearest, spans);
  AddHourAngles(place, sun, nearest, farthest, spans);
  return Joined(spans);
}

std::vector<GrayLineWindow> ComputeGrayLinePathWindows(const GeoPoint& first, const GeoPoint& second,
                                                       const std::vector<int>& daysOfYear) {
  std::vector<HourSpan> both;  // hours after the first day's midnight
  std::vector<SunPositionValues> suns;
  for (std::size_t day = 0; day < daysOfYear.size(); ++day) {
    const SunPositionValues sun = SunPosition(float(daysOfYear[day]));
    suns.push_back(sun);
    const std::vector<HourSpan> a = GrayLineHoursOfDay(first, sun);
    const std::vector<HourSpan> b = GrayLineHoursOfDay(second, sun);
    const double midnight = double(day) * kHoursPerDay;
    for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
      const double from = std::max(a[i].start, b[j].start);
      const double to = std::min(a[i].end, b[j].end);
      if (to > from) both.push_back({midnight + from, midnight + to});
      if (a[i].end < b[j].end) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  std::vector<GrayLineWindow> windows;
  for (const HourSpan& span : Joined(both)) {
    if (span.end - span.start < kShortestGrayLineWindow) continue;
    const double middle = (span.start + span.end) / 2;
    const std::size_t day = std::min(suns.size() - 1, static_cast<std::size_t>(middle / kHoursPerDay));
    const double hour = middle - double(day) * kHoursPerDay;
    windows.push_back({span.start, span.end, SideAt(first, suns[day], hour), SideAt(second, suns[day], hour)});
  }
  return windows;
}
