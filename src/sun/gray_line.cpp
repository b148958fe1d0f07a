#include "sun/gray_line.h"

#include "geo/place_on_globe.h"

namespace {

// The open interval of half an hour either side of a time; empty around a time of 0.
struct TimeWindow {
  bool empty = true;
  double lower = 0;
  double upper = 0;
};

TimeWindow WindowAround(float time) {
  TimeWindow window;
  if (time == 0) return window;
  window.empty = false;
  window.upper = static_cast<float>(time + grayLineTolerance);
  if (window.upper > 24) window.upper = static_cast<float>(window.upper - 24);
  window.lower = static_cast<float>(time - grayLineTolerance);
  if (window.lower < 0) window.lower = static_cast<float>(window.lower + 24);
  return window;
}

// A window wrapped past midnight (lower above upper) holds the times on both sides of it.
bool Inside(const TimeWindow& window, float time) {
  if (window.empty || time == 0) return false;
  if (window.lower < window.upper) return window.lower < time && time < window.upper;
  return window.lower < time || time < window.upper;
}

void Append(GrayLineList& list, std::int16_t recordNumber, GrayLineEvent event, float time) {
  if (static_cast<int>(list.entries.size()) >= GrayLineListCapacity) {
    ++list.omitted;
    return;
  }
  list.entries.push_back({recordNumber, event, time});
}

// Lists one event of an entry in the first list whose window holds it.
void ListEvent(GrayLineLists& lists, const TimeWindow& riseWindow, const TimeWindow& setWindow,
               std::int16_t recordNumber, GrayLineEvent event, float time) {
  if (Inside(riseWindow, time)) {
    Append(lists.SunriseList, recordNumber, event, time);
  } else if (Inside(setWindow, time)) {
    Append(lists.SunsetList, recordNumber, event, time);
  }
}

}  // namespace

GrayLineLists ComputeGrayLineLists(float latitude, float longitude, float dayOfYear,
                                   const std::vector<GrayLinePlace>& places) {
  GrayLineLists lists;
  const SunPositionValues sun = SunPosition(dayOfYear);
  float dayLength = 0;
  lists.outcome = SunTimes(latitude, longitude, sun, lists.sunrise, lists.sunset, dayLength);
  const TimeWindow riseWindow = WindowAround(lists.sunrise);
  const TimeWindow setWindow = WindowAround(lists.sunset);

  for (const GrayLinePlace& place : places) {
    float rise = 0;
    float set = 0;
    // A damaged coordinate gives NaN times, which no window holds: the entry is left out.
    const GeoPoint point = PlaceOfDegrees(place.latitude, place.longitude);
    SunTimes(point.latitude, point.longitude, sun, rise, set, dayLength);
    if (set == lists.sunset && rise == lists.sunrise) continue;  // the place itself, or its twin
    ListEvent(lists, riseWindow, setWindow, place.recordNumber, GrayLineEvent::kSunset, set);
    ListEvent(lists, riseWindow, setWindow, place.recordNumber, GrayLineEvent::kSunrise, rise);
  }
  return lists;
}
