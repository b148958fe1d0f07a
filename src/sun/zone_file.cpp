#include "sun/zone_file.h"

#include <algorithm>

namespace {

struct ByteReader {
  const std::string& bytes;
  std::size_t at = 0;
  bool failed = false;

  std::int64_t Signed(std::size_t size) {
    if (failed || bytes.size() - at < size || at > bytes.size()) {
      failed = true;
      return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    at += size;
    const unsigned bits = static_cast<unsigned>(size * 8);
    if (bits < 64 && (value >> (bits - 1)) != 0) value |= ~std::uint64_t{0} << bits;  // sign-extended
    return static_cast<std::int64_t>(value);
  }
  std::size_t Count() {
    const std::int64_t value = Signed(4);
    if (value < 0 || value > 1000000) failed = true;
    return failed ? 0 : static_cast<std::size_t>(value);
  }
  void Skip(std::size_t size) {
    if (failed || bytes.size() - at < size) {
      failed = true;
      return;
    }
    at += size;
  }
};

struct Counts {
  std::size_t utIndicators, standardIndicators, leaps, changes, types, characters;
};

bool ReadHeader(ByteReader& reader, Counts& counts, char& version) {
  if (reader.bytes.compare(reader.at, 4, "TZif") != 0) return false;
  reader.Skip(4);
  version = reader.at < reader.bytes.size() ? reader.bytes[reader.at] : '\0';
  reader.Skip(16);
  counts = {reader.Count(), reader.Count(), reader.Count(), reader.Count(), reader.Count(), reader.Count()};
  return !reader.failed && counts.types > 0;
}

// The data block after a header, with times of timeSize bytes.
bool ReadBlock(ByteReader& reader, const Counts& counts, std::size_t timeSize, ZoneFile& zone) {
  zone.changes.resize(counts.changes);
  zone.typeOfChange.resize(counts.changes);
  for (std::int64_t& change : zone.changes) change = reader.Signed(timeSize);
  for (std::size_t& type : zone.typeOfChange) type = static_cast<std::size_t>(reader.Signed(1) & 0xff);
  struct RawType {
    std::int64_t offset;
    bool summer;
    std::size_t name;
  };
  std::vector<RawType> raw(counts.types);
  for (RawType& type : raw) {
    type.offset = reader.Signed(4);
    type.summer = reader.Signed(1) != 0;
    type.name = static_cast<std::size_t>(reader.Signed(1) & 0xff);
  }
  if (reader.failed || reader.bytes.size() - reader.at < counts.characters) return false;
  const std::string names = reader.bytes.substr(reader.at, counts.characters);
  reader.Skip(counts.characters);
  reader.Skip(counts.leaps * (timeSize + 4) + counts.standardIndicators + counts.utIndicators);
  if (reader.failed) return false;
  zone.types.clear();
  for (const RawType& type : raw) {
    if (type.name >= names.size() && !names.empty()) return false;
    const std::string name = names.empty() ? "" : names.substr(type.name, names.find('\0', type.name) - type.name);
    zone.types.push_back({type.offset, type.summer, name});
  }
  for (std::size_t type : zone.typeOfChange)
    if (type >= zone.types.size()) return false;
  return std::is_sorted(zone.changes.begin(), zone.changes.end());
}

}  // namespace

std::optional<ZoneFile> ReadZoneFile(const std::string& bytes) {
  ByteReader reader{bytes};
  Counts counts{};
  char version = 0;
  ZoneFile zone;
  if (!ReadHeader(reader, counts, version) || !ReadBlock(reader, counts, 4, zone)) return std::nullopt;
  if (version < '2') return zone;
  // Version 2 and later repeat the data with 64-bit times, then the rule between two line ends.
  if (!ReadHeader(reader, counts, version) || !ReadBlock(reader, counts, 8, zone)) return std::nullopt;
  if (reader.at < bytes.size() && bytes[reader.at] == '\n') {
    const std::size_t end = bytes.find('\n', reader.at + 1);
    if (end != std::string::npos) zone.rule = ReadZoneRuleText(bytes.substr(reader.at + 1, end - reader.at - 1));
  }
  return zone;
}

ZoneClock ZoneClockAt(const ZoneFile& zone, std::int64_t utcSeconds) {
  if (zone.rule && (zone.changes.empty() || utcSeconds >= zone.changes.back())) {
    return ZoneClockUnderRule(*zone.rule, utcSeconds);
  }
  // The last change at or before the moment; before the first one, the first type.
  const auto after = std::upper_bound(zone.changes.begin(), zone.changes.end(), utcSeconds);
  const auto index = static_cast<std::size_t>(after - zone.changes.begin());
  const ZoneTimeType& type = index == 0 ? zone.types.front() : zone.types[zone.typeOfChange[index - 1]];
  ZoneClock clock{type.offset, type.offset, type.summer, type.name};
  // Standard time is the lower offset of a summer-time pair: the type and the one before or
  // after it, when one of the two is marked as summer time (tzdata marks Dublin's winter so).
  for (const std::size_t neighbour : {index - 1, index + 1}) {
    if (index == 0 || neighbour == 0 || neighbour > zone.changes.size()) continue;
    const ZoneTimeType& other = zone.types[zone.typeOfChange[neighbour - 1]];
    if (other.summer != type.summer) clock.standardOffset = std::min(clock.standardOffset, other.offset);
  }
  return clock;
}
