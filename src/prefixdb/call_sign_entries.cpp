#include "prefixdb/call_sign_entries.h"

#include <algorithm>

#include "base/text.h"
#include "numtext/plain_text.h"

namespace {

bool IsEntityEntry(const PrefixRecord& record, const CtyEntity& entity) {
  const std::string prefix = Trim(record.prefix);
  const std::string country = Trim(record.country);
  return (!prefix.empty() && SameIgnoringCase(prefix, entity.prefix)) ||
         (!country.empty() && SameIgnoringCase(country, Trim(FixedWidthText(entity.name, kCountryWidth))));
}

std::vector<int> EntityEntries(const PrefixTable& table, const CtyEntity& entity) {
  std::vector<int> entries;
  for (int i = 1; i <= table.recordCount; ++i) {
    if (IsEntityEntry(table.records(i), entity)) entries.push_back(i);
  }
  return entries;
}

// The entries whose trimmed prefix begins the call and is the longest that does.
std::vector<int> LongestPrefixEntries(const PrefixTable& table, const std::string& call) {
  std::vector<int> entries;
  std::size_t longest = 0;
  for (int i = 1; i <= table.recordCount; ++i) {
    const std::string prefix = Trim(table.records(i).prefix);
    if (prefix.empty() || prefix.size() < longest || call.compare(0, prefix.size(), prefix) != 0) continue;
    if (prefix.size() > longest) entries.clear();
    longest = prefix.size();
    entries.push_back(i);
  }
  return entries;
}

}  // namespace

bool IsCallSignSearch(const std::string& typed) {
  return typed.size() > kLongestTypedPrefix || typed.find('/') != std::string::npos;
}

std::vector<int> EntriesForCall(const PrefixTable& table, const CallTable& countryFile, const std::string& call) {
  if (!IsCallSignText(call)) return {};
  const CallResolution resolution = ResolveCall(countryFile, call);
  if (resolution.outcome == CallOutcome::kMaritimeMobile || resolution.outcome == CallOutcome::kAeronauticalMobile) {
    return {};
  }
  if (resolution.outcome == CallOutcome::kEntity) {
    std::vector<int> entries = EntityEntries(table, *resolution.entity);
    if (!entries.empty()) return entries;
  }
  return LongestPrefixEntries(table, UpperCaseText(call));
}
