#pragma once
// The local time at a DX station from the system's time-zone database (tzdata, in
// /usr/share/zoneinfo or $TZDIR): the zone is the one of zone1970.tab nearest to the place
// whose standard offset is the country file's, so that its summer time is known. Where no
// such zone is found, or there is no database, the country file's offset alone is used and
// the time says it is standard time.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "sun/zone_file.h"
#include "sun/zone_places.h"

// The database of one run: its places read on first use, each zone's file read when it is
// first needed and kept.
class ZoneDatabase {
 public:
  explicit ZoneDatabase(std::string directory) : directory_(std::move(directory)) {}

  // False when the directory holds no readable zone1970.tab.
  bool Available();
  const std::string& Directory() const { return directory_; }
  const std::vector<ZonePlace>& Places();
  // The zone of that name; nullptr when its file cannot be read.
  const ZoneFile* Zone(const std::string& name);

  // The zones chosen for places already asked about (by place, offset and way of choosing):
  // a stream of spots asks for the same few again and again. Empty: none was found.
  using ChoiceKey = std::tuple<float, float, std::int64_t, int>;
  std::map<ChoiceKey, std::string>& Chosen() { return chosen_; }

 private:
  std::map<ChoiceKey, std::string> chosen_;
  std::string directory_;
  bool placesRead_ = false;
  bool available_ = false;
  std::vector<ZonePlace> places_;
  std::map<std::string, std::optional<ZoneFile>> zones_;
};

// The directory of the system's database: $TZDIR when it is set and not empty, else
// /usr/share/zoneinfo.
std::string SystemZoneDirectory();

struct DxLocalTime {
  std::string clock;         // "13:00"
  float offsetHours = 0;     // local time minus UTC, hours: 1 in British summer time
  std::string zoneName;      // "Europe/London"; empty when no zone was found
  std::string abbreviation;  // "BST"; empty when no zone was found
  bool summer = false;
  bool fromZone = false;  // false: the country file's offset alone, standard time
};

// Which zone is taken: the nearest with the country file's standard offset (for an entity's
// position, which may lie far from its people), or the nearest of all (for a place known
// closely: a grid square, a state's capital), the country file's offset only without one.
enum class ZoneChoice { kSameStandardOffset, kNearest };

// The local time at `utcSeconds` at a place (degrees, north and west positive) whose country
// file gives the standard offset `standardHours` (local time minus UTC).
DxLocalTime LocalTimeAtPlace(ZoneDatabase& database, float latitude, float longitude, float standardHours,
                             std::int64_t utcSeconds, ZoneChoice choice = ZoneChoice::kSameStandardOffset);

// "13:00 BST" or, without a zone, "13:00 standard time".
std::string LocalTimeText(const DxLocalTime& time);

// "UTC+1", "UTC-3.5", "UTC+0".
std::string UtcOffsetText(float offsetHours);
