#include "prefixdb/cty_import.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "prefixdb/display_line.h"
#include "prefixdb/prefix_sort.h"

namespace {
constexpr int kEntryFields = 8;

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(TrimBlanks(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The whole text as a number, and nothing else.
bool WholeNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0' && std::isfinite(value);
}

// One entity of the file: its record (all but the prefix) and the prefixes it has there.
struct CtyEntity {
  PrefixRecord record;
  std::string country;                     // as in the file
  std::string mainPrefix;                  // the entity line's prefix, a leading "*" dropped
  std::string aliasText;                   // the indented lines after it
  int lineNumber = 0;
};

// One entity line into an entity; false when it is not one.
bool ParseEntryLine(const std::string& line, int lineNumber, CtyEntity& entity) {
  const std::vector<std::string> fields = SplitAt(line, ':');
  // Eight fields, each closed by a colon: a ninth, empty part follows the last one.
  if (fields.size() != kEntryFields + 1 || !fields[kEntryFields].empty()) return false;
  double zone = 0;
  double latitude = 0;
  double longitude = 0;
  std::string continent;
  std::string prefix = fields[7];
  if (!prefix.empty() && prefix[0] == '*') prefix.erase(0, 1);
  if (fields[0].empty() || prefix.empty() || !WholeNumber(fields[1], zone) || zone != std::floor(zone) ||
      zone < 0 || zone > 99 || !ContinentName(fields[3], continent) || !WholeNumber(fields[4], latitude) ||
      std::fabs(latitude) > 90 || !WholeNumber(fields[5], longitude) || std::fabs(longitude) > 180) {
    return false;
  }
  entity = CtyEntity{};
  entity.country = fields[0];
  entity.mainPrefix = prefix;
  entity.lineNumber = lineNumber;
  entity.record.country = FixedWidthText(fields[0], kCountryWidth);
  entity.record.zone = static_cast<std::int16_t>(zone);
  entity.record.continent = FixedWidthText(continent, kContinentWidth);
  entity.record.latitude = static_cast<float>(latitude);
  entity.record.longitude = static_cast<float>(longitude);
  return true;
}

// The prefixes of an alias list ("E5,=ZK1/AC4LN,FT0G(39)[53];"): the entries that are not
// whole calls ("=..."), each without its zone, place and time overrides.
std::vector<std::string> AliasPrefixes(const std::string& aliasText) {
  std::vector<std::string> prefixes;
  std::string list = aliasText;
  const std::size_t end = list.find(';');
  if (end != std::string::npos) list.erase(end);
  for (const std::string& entry : SplitAt(list, ',')) {
    if (entry.empty() || entry[0] == '=') continue;
    const std::string prefix = TrimBlanks(entry.substr(0, entry.find_first_of("([<{~")));
    if (!prefix.empty()) prefixes.push_back(prefix);
  }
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
  const std::string stem = base.size() < static_cast<std::size_t>(kPrefixWidth) ? base : base.substr(0, base.size() - 1);
  for (char c : kPlaces)
    if (taken.count(stem + c) == 0) return stem + c;
  return stem;  // not reached: 36 entities cannot share one stem within 450
}

// A prefix for every entity, unique in the table and one the search can find: the main one
// where it is such a prefix, else another of the entity's own (those that begin like the main
// one first), else a cut one made unique. Each prefix chosen the second or third way is listed.
void ChoosePrefixes(std::vector<CtyEntity>& entities, std::vector<std::string>& warnings) {
  std::set<std::string> taken;
  std::vector<bool> placed(entities.size(), false);
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const std::string& prefix = entities[i].mainPrefix;
    if (IsSearchablePrefix(prefix) && taken.insert(prefix).second) {
      entities[i].record.prefix = FixedWidthText(prefix, kPrefixWidth);
      placed[i] = true;
    }
  }
  for (std::size_t i = 0; i < entities.size(); ++i) {
    if (placed[i]) continue;
    CtyEntity& entity = entities[i];
    const std::string stem = entity.mainPrefix.substr(0, entity.mainPrefix.find('/'));
    std::vector<std::string> candidates;
    for (const std::string& alias : AliasPrefixes(entity.aliasText))
      if (alias.compare(0, stem.size(), stem) == 0) candidates.push_back(alias);
    for (const std::string& alias : AliasPrefixes(entity.aliasText))
      if (alias.compare(0, stem.size(), stem) != 0) candidates.push_back(alias);
    std::string chosen;
    for (const std::string& candidate : candidates) {
      if (IsSearchablePrefix(candidate) && taken.count(candidate) == 0) {
        chosen = candidate;
        break;
      }
    }
    const bool another = !chosen.empty();
    if (!another) chosen = CutPrefixMadeUnique(entity.mainPrefix, taken);
    taken.insert(chosen);
    entity.record.prefix = FixedWidthText(chosen, kPrefixWidth);
    warnings.push_back("line " + std::to_string(entity.lineNumber) + ": prefix " + entity.mainPrefix + " of " +
                       entity.country + " stored as " + chosen + (another ? ", another of its prefixes" : ""));
  }
}

bool StartsIndented(const std::string& line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }
}  // namespace

bool ContinentName(const std::string& code, std::string& name) {
  static const struct {
    const char* code;
    const char* name;
  } kContinents[] = {{"EU", "Europe"},     {"AS", "Asia"},       {"AF", "Africa"},    {"OC", "Oceania"},
                     {"NA", "N. America"}, {"SA", "S. America"}, {"AN", "Antarctica"}};
  for (const auto& continent : kContinents) {
    if (code == continent.code) {
      name = continent.name;
      return true;
    }
  }
  return false;
}

void ImportCtyText(const std::string& text, PrefixTable& table, std::vector<std::string>& warnings) {
  table.recordCount = 0;
  table.saveRefusal.clear();
  warnings.clear();
  std::vector<CtyEntity> entities;
  int entries = 0;
  bool inAliases = false;     // after an entity line, until the ";" that ends its prefix list
  bool collecting = false;    // the alias lines belong to an entity that is kept
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (TrimBlanks(line).empty()) continue;

    if (inAliases || StartsIndented(line)) {
      if (!inAliases) warnings.push_back("line " + std::to_string(lineNumber) + ": prefix line outside an entry");
      if (inAliases && collecting) entities.back().aliasText += TrimBlanks(line);
      inAliases = line.find(';') == std::string::npos;
      continue;
    }
    inAliases = true;
    collecting = false;
    CtyEntity entity;
    if (!ParseEntryLine(line, lineNumber, entity)) {
      warnings.push_back("line " + std::to_string(lineNumber) + ": malformed entry line");
      continue;
    }
    ++entries;
    if (entries > kMaxPrefixRecords) continue;
    entities.push_back(entity);
    collecting = true;
  }
  if (entries > kMaxPrefixRecords) {
    warnings.push_back(std::to_string(entries) + " entries, only the first " + std::to_string(kMaxPrefixRecords) +
                       " kept");
  }
  ChoosePrefixes(entities, warnings);
  for (std::size_t i = 0; i < entities.size(); ++i) table.records(static_cast<int>(i) + 1) = entities[i].record;
  table.recordCount = static_cast<std::int16_t>(entities.size());
  SortPrefixEntries(table);
  for (int i = 1; i <= table.recordCount; ++i) FormatDisplayLine(table.records(i), table.DisplayLines(i));
}
