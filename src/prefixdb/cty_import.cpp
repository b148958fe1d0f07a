#include "prefixdb/cty_import.h"

#include "prefixdb/display_line.h"
#include "prefixdb/prefix_sort.h"

namespace {
// One entity into a record: its main prefix cut to 4 characters, the country cut to 28.
PrefixRecord RecordOfEntity(const CtyEntity& entity, std::vector<std::string>& warnings) {
  std::string prefix = entity.prefix;
  if (prefix.size() > static_cast<std::size_t>(kPrefixWidth)) {
    const std::string cut = prefix.substr(0, kPrefixWidth);
    warnings.push_back("line " + std::to_string(entity.line) + ": prefix " + prefix + " cut to " + cut);
    prefix = cut;
  }
  std::string continent;
  ContinentName(entity.values.continent, continent);
  PrefixRecord record;
  record.prefix = FixedWidthText(prefix, kPrefixWidth);
  record.country = FixedWidthText(entity.name, kCountryWidth);
  record.zone = static_cast<std::int16_t>(entity.values.cqZone);
  record.continent = FixedWidthText(continent, kContinentWidth);
  record.latitude = entity.values.latitude;
  record.longitude = entity.values.longitude;
  return record;
}
}  // namespace

void ImportCtyText(const std::string& text, PrefixTable& table, std::vector<std::string>& warnings) {
  table.recordCount = 0;
  table.saveRefusal.clear();
  warnings.clear();
  int entries = 0;
  CtyReading reading;
  reading.text = &text;
  CtyEntity entity;
  while (ReadCtyEntity(reading, entity, warnings)) {
    const PrefixRecord record = RecordOfEntity(entity, warnings);
    ++entries;
    if (entries > kMaxPrefixRecords) continue;
    table.records(entries) = record;
    table.recordCount = static_cast<std::int16_t>(entries);
  }
  if (entries > kMaxPrefixRecords) {
    warnings.push_back(std::to_string(entries) + " entries, only the first " + std::to_string(kMaxPrefixRecords) +
                       " kept");
  }
  SortPrefixEntries(table);
  for (int i = 1; i <= table.recordCount; ++i) FormatDisplayLine(table.records(i), table.DisplayLines(i));
}
