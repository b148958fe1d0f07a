#pragma once
// The gray-line lists of a place and a date: the database entries whose own sunrise or sunset
// (UTC) falls within half an hour of the place's sunrise (SunriseList) or sunset (SunsetList).
// The place is in radians and the entries in degrees, latitude north positive, longitude WEST
// positive. Times are UTC hours; exactly 0 means the event does not happen that day.
#include <cstdint>
#include <string>
#include <vector>

#include "sun/sun_times.h"

inline constexpr float grayLineTolerance = 0.5f;  // hours on either side, both ends excluded
inline constexpr int GrayLineListCapacity = 70;   // entries a list holds

// One database entry as the lists need it.
struct GrayLinePlace {
  std::int16_t recordNumber = 0;
  float latitude = 0;   // degrees
  float longitude = 0;  // degrees, west positive
};

// The entry's own event that a row of a list is made for.
enum class GrayLineEvent { kSunrise, kSunset };

// One row of a list, made for one event of an entry.
struct GrayLineEntry {
  std::int16_t recordNumber = 0;
  GrayLineEvent event = GrayLineEvent::kSunrise;
  float time = 0;  // the entry's event, UTC hours
};

struct GrayLineList {
  std::vector<GrayLineEntry> entries;  // at most GrayLineListCapacity
  int omitted = 0;                     // entries that qualified beyond the capacity
};

struct GrayLineLists {
  SunTimesOutcome outcome = SunTimesOutcome::kNormal;  // at the chosen place
  float sunrise = 0;                                   // at the chosen place; 0 when none
  float sunset = 0;
  GrayLineList SunriseList;
  GrayLineList SunsetList;
};

// Both lists for the place on day of the year dayOfYear, entries in the order given. An entry
// with the place's own sunrise and sunset is left out; an entry's sunset is listed before its
// sunrise. A window reaching past midnight UTC goes on at the other end of the day. Where the
// place has no sunrise (or no sunset) that day, its sunrise (sunset) list stays empty.
GrayLineLists ComputeGrayLineLists(float latitude, float longitude, float dayOfYear,
                                   const std::vector<GrayLinePlace>& places);
