#pragma once
// One zone of the system's time-zone database (tzdata): its compiled file (TZif, RFC 8536),
// read as the changes of offset it lists and the rule in its last line for the times after them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sun/zone_rule_text.h"

struct ZoneTimeType {
  std::int64_t offset = 0;  // seconds east of UTC
  bool summer = false;
  std::string name;  // "BST"
};

struct ZoneFile {
  std::vector<std::int64_t> changes;      // UTC seconds, ascending
  std::vector<std::size_t> typeOfChange;  // parallel to changes
  std::vector<ZoneTimeType> types;        // at least one
  std::optional<ZoneRuleText> rule;       // after the last change
};

// The zone of a TZif file's bytes; no value when they are not one (too short, a count that
// runs past the end, a type out of range).
std::optional<ZoneFile> ReadZoneFile(const std::string& bytes);

// The clock of the zone at a moment (UTC seconds).
ZoneClock ZoneClockAt(const ZoneFile& zone, std::int64_t utcSeconds);
