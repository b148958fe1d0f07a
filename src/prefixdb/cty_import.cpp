#include "prefixdb/cty_import.h"

#include <cctype>
#include <set>

#include "base/text.h"
#include "files/safe_save.h"
#include "prefixdb/display_line.h"
#include "prefixdb/prefix_sort.h"

namespace {
// One entity into a record, all but its prefix: the country cut to 28, the zone, the continent
// written out and the position.
PrefixRecord RecordOfEntity(const CtyEntity& entity) {
  std::string continent;
  ContinentName(entity.values.continent, continent);
  PrefixRecord record;
  record.country = FixedWidthText(entity.name, kCountryWidth);
  record.zone = static_cast<std::int16_t>(entity.values.cqZone);
  record.continent = FixedWidthText(continent, kContinentWidth);
  record.latitude = entity.values.latitude;
  record.longitude = entity.values.longitude;
  return record;
}

// The entity's alias prefixes in file order, without the exact calls.
std::vector<std::string> AliasPrefixes(const CtyEntity& entity) {
  std::vector<std::string> prefixes;
  for (const CtyAlias& alias : entity.aliases)
    if (!alias.exactCall) prefixes.push_back(alias.text);
  return prefixes;
}

// A prefix the search can find: 1 to 4 characters, each a capital letter or a digit (the
// search takes typed letters in upper case and no "/").
bool IsSearchablePrefix(const std::string& prefix) {
  if (prefix.empty() || prefix.size() > static_cast<std::size_t>(kPrefixWidth)) return false;
  for (char c : prefix)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The main prefix in capitals without its other characters, cut to 4, changed in its last
// place until no other entity has it: "3D2/c" gives 3D2C, "VP8/o" VP8O.
std::string CutPrefixMadeUnique(const std::string& mainPrefix, const std::set<std::string>& taken) {
  std::string base;
  for (char c : mainPrefix) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if ((upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9')) base += upper;
  }
  if (base.size() > static_cast<std::size_t>(kPrefixWidth)) base.resize(kPrefixWidth);
  if (!base.empty() && taken.count(base) == 0) return base;
  static const std::string kPlaces = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string stem =
      base.size() < static_cast<std::size_t>(kPrefixWidth) ? base : base.substr(0, base.size() - 1);
  for (char c : kPlaces)
    if (taken.count(stem + c) == 0) return stem + c;
  return stem;  // not reached: 36 entities cannot share one stem within 450
}

}  // namespace

std::vector<std::string> ChooseStoredPrefixes(const std::vector<CtyEntity>& entities,
                                              std::vector<std::string>& warnings) {
  std::set<std::string> taken;
  std::vector<std::string> chosenPrefixes(entities.size());
  std::vector<bool> placed(entities.size(), false);
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const std::string& prefix = entities[i].prefix;
    if (IsSearchablePrefix(prefix) && taken.insert(prefix).second) {
      chosenPrefixes[i] = prefix;
      placed[i] = true;
    }
  }
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (placed[i]) continue;
    const CtyEntity& entity = entities[i];
    const std::string stem = entity.prefix.substr(0, entity.prefix.find('/'));
    const std::vector<std::string> prefixes = AliasPrefixes(entity);
    std::vector<std::string> candidates;
    for (const std::string& alias : prefixes)
      if (alias.compare(0, stem.size(), stem) == 0) candidates.push_back(alias);
    for (const std::string& alias : prefixes)
      if (alias.compare(0, stem.size(), stem) != 0) candidates.push_back(alias);
    std::string chosen;
    for (const std::string& candidate : candidates) {
      if (IsSearchablePrefix(candidate) && taken.count(candidate) == 0) {
        chosen = candidate;
        break;
      }
    }
    const bool another = !chosen.empty();
    if (!another) chosen = CutPrefixMadeUnique(entity.prefix, taken);
    taken.insert(chosen);
    chosenPrefixes[i] = chosen;
    // An entity's name may be long ("South Georgia and the South Sandwich Islands"), never 64 MiB.
    warnings.push_back("line " + std::to_string(entity.line) + ": prefix " + InputExcerpt(entity.prefix) + " of " +
                       InputExcerpt(entity.name, 2 * kQuotedInputLimit) + " stored as " + chosen +
                       (another ? ", another of its prefixes" : ""));
  }
  return chosenPrefixes;
}

void ImportCtyText(const std::string& text, PrefixTable& table, std::vector<std::string>& warnings) {
  table.recordCount = 0;
  table.saveRefusal.clear();
  warnings.clear();
  std::vector<CtyEntity> entities;
  int entries = 0;
  CtyReading reading;
  reading.text = &text;
  CtyEntity entity;
  while (ReadCtyEntity(reading, entity, warnings)) {
    ++entries;
    if (entries <= kMaxPrefixRecords) entities.push_back(entity);
  }
  if (entries > kMaxPrefixRecords) {
    warnings.push_back(std::to_string(entries) + " entries, only the first " + std::to_string(kMaxPrefixRecords) +
                       " kept");
  }
  std::vector<PrefixRecord> records;
  for (const CtyEntity& kept : entities) records.push_back(RecordOfEntity(kept));
  const std::vector<std::string> prefixes = ChooseStoredPrefixes(entities, warnings);
  for (std::size_t i = 0; i < records.size(); ++i) records[i].prefix = FixedWidthText(prefixes[i], kPrefixWidth);
  for (std::size_t i = 0; i < records.size(); ++i) table.records(static_cast<int>(i) + 1) = records[i];
  table.recordCount = static_cast<std::int16_t>(records.size());
  SortPrefixEntries(table);
  for (int i = 1; i <= table.recordCount; ++i) FormatDisplayLine(table.records(i), table.DisplayLines(i));
}

bool ImportCtyFile(const std::string& path, PrefixTable& table, std::vector<std::string>& warningLines,
                   std::string& message) {
  std::string text;
  if (!ReadWholeFile(path, text, message)) return false;
  ImportCtyText(text, table, warningLines);
  for (std::string& warning : warningLines) warning = CtyWarningLine(path, warning);
  return true;
}
