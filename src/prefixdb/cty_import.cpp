#include "prefixdb/cty_import.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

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

// One entity line into a record; false when it is not one.
bool ParseEntryLine(const std::string& line, int lineNumber, PrefixRecord& record,
                    std::vector<std::string>& warnings) {
  const std::vector<std::string> fields = SplitAt(line, ':');
  // Eight fields, each closed by a colon: a ninth, empty part follows the last one.
  if (fields.size() != kEntryFields + 1 || !fields[kEntryFields].empty()) return false;
  double zone = 0;
  double latitude = 0;
  double longitude = 0;
  std::string continent;
  std::string prefix = fields[7];
  if (!prefix.empty() && prefix[0] == '*') prefix = TrimBlanks(prefix.substr(1));  // "* VX9" is VX9
  if (fields[0].empty() || prefix.empty() || !WholeNumber(fields[1], zone) || zone != std::floor(zone) ||
      zone < 0 || zone > 99 || !ContinentName(fields[3], continent) || !WholeNumber(fields[4], latitude) ||
      std::fabs(latitude) > 90 || !WholeNumber(fields[5], longitude) || std::fabs(longitude) > 180) {
    return false;
  }
  if (prefix.size() > static_cast<std::size_t>(kPrefixWidth)) {
    const std::string cut = prefix.substr(0, kPrefixWidth);
    warnings.push_back("line " + std::to_string(lineNumber) + ": prefix " + prefix + " cut to " + cut);
    prefix = cut;
  }
  record = PrefixRecord{};
  record.prefix = FixedWidthText(prefix, kPrefixWidth);
  record.country = FixedWidthText(fields[0], kCountryWidth);
  record.zone = static_cast<std::int16_t>(zone);
  record.continent = FixedWidthText(continent, kContinentWidth);
  record.latitude = static_cast<float>(latitude);
  record.longitude = static_cast<float>(longitude);
  return true;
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
  int entries = 0;
  bool inAliases = false;  // after an entity line, until the ";" that ends its prefix list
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
      inAliases = line.find(';') == std::string::npos;
      continue;
    }
    inAliases = true;
    PrefixRecord record;
    if (!ParseEntryLine(line, lineNumber, record, warnings)) {
      warnings.push_back("line " + std::to_string(lineNumber) + ": malformed entry line");
      continue;
    }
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
