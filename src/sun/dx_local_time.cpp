#include "sun/dx_local_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "geo/angles.h"
#include "geo/great_circle.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// The most a file of the database may hold: the largest zone file is some 3 kB.
constexpr std::streamsize kLargestZoneFile = 1 << 20;

bool ReadSmallFile(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad() && static_cast<std::streamsize>(bytes.size()) <= kLargestZoneFile;
}

// A zone name as zone1970.tab writes it: "Area/City", never a path that leaves the directory.
bool IsZoneName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
           c == '-' || c == '+';
  });
}

std::string ClockText(std::int64_t utcSeconds, std::int64_t offsetSeconds) {
  std::int64_t seconds = (utcSeconds + offsetSeconds) % kSecondsPerDay;
  if (seconds < 0) seconds += kSecondsPerDay;
  const std::int64_t minutes = seconds / 60;
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes / 60), static_cast<int>(minutes % 60));
  return text;
}

// The name of the zone nearest to the place (degrees) that the choice takes; empty for none.
std::string ChooseZone(ZoneDatabase& database, float latitude, float longitude, std::int64_t standardSeconds,
                       std::int64_t utcSeconds, ZoneChoice choice) {
  std::vector<std::pair<float, const ZonePlace*>> byDistance;
  const float lat = DegToRad(latitude), lon = DegToRad(longitude);
  for (const ZonePlace& place : database.Places()) {
    const GreatCirclePath path = GreatCircle(lat, DegToRad(place.latitude), lon, DegToRad(place.longitude));
    byDistance.emplace_back(path.distance, &place);
  }
  std::sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) {
    return a.first < b.first || (a.first == b.first && a.second->name < b.second->name);
  });
  for (const auto& [distance, place] : byDistance) {
    const ZoneFile* zone = database.Zone(place->name);
    if (zone == nullptr) continue;
    // Offsets within a minute of each other are the same: the country file writes hours.
    if (choice == ZoneChoice::kSameStandardOffset &&
        std::llabs(ZoneClockAt(*zone, utcSeconds).standardOffset - standardSeconds) >= 60) {
      continue;
    }
    return place->name;
  }
  return "";
}

}  // namespace

bool ZoneDatabase::Available() {
  Places();
  return available_;
}

const std::vector<ZonePlace>& ZoneDatabase::Places() {
  if (!placesRead_) {
    placesRead_ = true;
    std::string text;
    if (ReadSmallFile(directory_ + "/zone1970.tab", text)) {
      places_ = ReadZonePlaces(text);
      available_ = !places_.empty();
    }
  }
  return places_;
}

const ZoneFile* ZoneDatabase::Zone(const std::string& name) {
  const auto kept = zones_.find(name);
  if (kept != zones_.end()) return kept->second ? &*kept->second : nullptr;
  std::optional<ZoneFile> zone;
  std::string bytes;
  if (IsZoneName(name) && ReadSmallFile(directory_ + "/" + name, bytes)) zone = ReadZoneFile(bytes);
  const auto added = zones_.emplace(name, std::move(zone)).first;
  return added->second ? &*added->second : nullptr;
}

std::string SystemZoneDirectory() {
  const char* directory = std::getenv("TZDIR");
  return directory != nullptr && *directory != '\0' ? directory : "/usr/share/zoneinfo";
}

DxLocalTime LocalTimeAtPlace(ZoneDatabase& database, float latitude, float longitude, float standardHours,
                             std::int64_t utcSeconds, ZoneChoice choice) {
  DxLocalTime time;
  const auto standardSeconds = static_cast<std::int64_t>(std::llround(double{standardHours} * 3600));
  time.offsetHours = standardHours;
  time.clock = ClockText(utcSeconds, standardSeconds);
  if (!std::isfinite(latitude) || !std::isfinite(longitude) || !database.Available()) return time;
  const auto key = std::make_tuple(latitude, longitude, standardSeconds, static_cast<int>(choice));
  auto kept = database.Chosen().find(key);
  if (kept == database.Chosen().end()) {
    kept = database.Chosen()
               .emplace(key, ChooseZone(database, latitude, longitude, standardSeconds, utcSeconds, choice))
               .first;
  }
  const ZoneFile* zone = kept->second.empty() ? nullptr : database.Zone(kept->second);
  if (zone == nullptr) return time;
  const ZoneClock clock = ZoneClockAt(*zone, utcSeconds);
  time.clock = ClockText(utcSeconds, clock.offset);
  time.offsetHours = static_cast<float>(static_cast<double>(clock.offset) / 3600);
  time.zoneName = kept->second;
  time.abbreviation = clock.name;
  time.summer = clock.offset != clock.standardOffset;
  time.fromZone = true;
  return time;
}

std::string LocalTimeText(const DxLocalTime& time) {
  return time.clock + " " + (time.fromZone ? time.abbreviation : std::string("standard time"));
}

std::string UtcOffsetText(float offsetHours) {
  char text[24];
  std::snprintf(text, sizeof text, "UTC%s%g", offsetHours < 0 ? "" : "+",
                double{offsetHours == 0 ? 0.0f : offsetHours});
  return text;
}
