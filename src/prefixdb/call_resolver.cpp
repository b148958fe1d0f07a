#include "prefixdb/call_resolver.h"

#include <algorithm>

#include "prefixdb/cty_import.h"

namespace {
const char* const kOperatingSuffixes[] = {"P", "M", "A", "B", "J", "R", "QRP", "QRPP", "LH"};

bool IsOperatingSuffix(const std::string& part) {
  return std::find(std::begin(kOperatingSuffixes), std::end(kOperatingSuffixes), part) != std::end(kOperatingSuffixes);
}

// ASCII only, whatever the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::vector<std::string> SplitParts(const std::string& call) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = call.find('/', start);
    parts.push_back(call.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) return parts;
    start = slash + 1;
  }
}

const CallMatch* Find(const CallIndex& index, std::string_view key) { return FindInCallIndex(index, key); }

// Every start of the call, the shortest first, each hashed from the one before: one pass over
// the call, however long the country file's longest prefix is.
const CallMatch* LongestPrefix(const CallTable& table, const std::string& call, std::string& matched) {
  const CallMatch* longest = nullptr;
  std::size_t longestLength = 0;
  std::uint64_t hash = kEmptyCallKeyHash;
  const std::size_t end = std::min(call.size(), table.longestPrefix);
  for (std::size_t length = 1; length <= end; ++length) {
    hash = NextCallKeyHash(hash, call[length - 1]);
    if (!table.prefixLengths[length]) continue;
    if (const CallMatch* match = FindInCallIndex(table.prefixes, std::string_view(call.data(), length), hash)) {
      longest = match;
      longestLength = length;
    }
  }
  if (longest != nullptr) matched = call.substr(0, longestLength);
  return longest;
}

// An exact call, otherwise the longest prefix.
const CallMatch* ExactOrPrefix(const CallTable& table, const std::string& call, std::string& matched) {
  if (const CallMatch* match = Find(table.exactCalls, call)) {
    matched = "=" + call;
    return match;
  }
  return LongestPrefix(table, call, matched);
}

// The call with its area digit (the last digit before the closing letters) replaced: W1ABC, 4 -> W4ABC.
std::string WithCallArea(std::string call, char area) {
  std::size_t pos = call.size();
  while (pos > 0 && IsLetter(call[pos - 1])) --pos;
  if (pos > 0 && IsDigit(call[pos - 1])) call[pos - 1] = area;
  return call;
}

// Of the parts of a call with "/", the one that names the place: a part that is itself a prefix
// of the file (the shortest of them), else one that is an exact call, else the shortest part.
const std::string& PlacePart(const CallTable& table, const std::vector<std::string>& parts) {
  const std::string* shortestPrefix = nullptr;
  const std::string* exactCall = nullptr;
  const std::string* shortest = &parts[0];
  for (const std::string& part : parts) {
    if (Find(table.prefixes, part) && (!shortestPrefix || part.size() < shortestPrefix->size())) shortestPrefix = &part;
    if (!exactCall && Find(table.exactCalls, part)) exactCall = &part;
    if (part.size() < shortest->size()) shortest = &part;
  }
  return shortestPrefix ? *shortestPrefix : exactCall ? *exactCall : *shortest;
}

CallResolution Resolved(const CallTable& table, const CallMatch* match, std::string matched) {
  CallResolution resolution;
  if (match == nullptr) return resolution;
  resolution.outcome = CallOutcome::kEntity;
  resolution.entity = &table.entities[match->entity];
  resolution.values = table.values[match->values];
  resolution.matched = std::move(matched);
  return resolution;
}

bool SameValues(const CtyValues& a, const CtyValues& b) {
  return a.cqZone == b.cqZone && a.ituZone == b.ituZone && a.continent == b.continent && a.latitude == b.latitude &&
         a.longitude == b.longitude && a.utcOffset == b.utcOffset;
}

// The alias under its text, unless an earlier entity has it; its values are stored only when
// they differ from the entity's (at entityValues).
void AddAlias(CallTable& table, std::uint32_t entity, std::uint32_t entityValues, CtyAlias& alias) {
  auto& map = alias.exactCall ? table.exactCalls : table.prefixes;
  if (!alias.exactCall) {
    table.longestPrefix = std::max(table.longestPrefix, alias.text.size());
    if (table.prefixLengths.size() <= alias.text.size()) table.prefixLengths.resize(alias.text.size() + 1);
    table.prefixLengths[alias.text.size()] = true;
  }
  CallMatch match{entity, entityValues};
  if (!SameValues(alias.values, table.values[entityValues])) {
    match.values = static_cast<std::uint32_t>(table.values.size());
    table.values.push_back(alias.values);
  }
  AddToCallIndex(map, alias.text, match);
}
}  // namespace

void BuildCallTable(const std::string& text, CallTable& table, std::vector<std::string>& warnings) {
  table = CallTable{};
  warnings.clear();
  // Room for every alias at once: each ends with "," or ";", an exact call starts with "=".
  std::size_t exactCalls = 0;
  std::size_t aliases = 0;
  for (char c : text) {
    exactCalls += c == '=';
    aliases += c == ',' || c == ';';
  }
  ReserveCallIndex(table.exactCalls, exactCalls);
  ReserveCallIndex(table.prefixes, aliases > exactCalls ? aliases - exactCalls : 0);
  CtyReading reading;
  reading.text = &text;
  CtyEntity entity;
  // The entities with their prefixes (not their exact calls), for the prefixes the database stores.
  std::vector<CtyEntity> withPrefixes;
  while (ReadCtyEntity(reading, entity, warnings)) {
    const auto index = static_cast<std::uint32_t>(table.entities.size());
    const auto entityValues = static_cast<std::uint32_t>(table.values.size());
    table.values.push_back(entity.values);
    CtyEntity& kept = withPrefixes.emplace_back();
    kept.name = entity.name;
    kept.prefix = entity.prefix;
    kept.line = entity.line;
    for (CtyAlias& alias : entity.aliases) {
      if (!alias.exactCall) kept.aliases.push_back({alias.text, false, {}});
      AddAlias(table, index, entityValues, alias);
    }
    entity.aliases.clear();
    table.entities.push_back(entity);
  }
  std::vector<std::string> notes;  // the import names these; a lookup does not
  table.storedPrefixes = ChooseStoredPrefixes(withPrefixes, notes);
}

bool IsCallSignText(const std::string& text) {
  if (text.empty() || text.front() == '/' || text.back() == '/' || text.find("//") != std::string::npos) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '/'; });
}

CallResolution ResolveCall(const CallTable& table, const std::string& text) {
  std::string call = text;
  for (char& c : call) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (const CallMatch* match = Find(table.exactCalls, call)) return Resolved(table, match, "=" + call);

  std::vector<std::string> parts = SplitParts(call);
  for (std::size_t i = 1; i < parts.size(); ++i) {
    CallResolution mobile;
    if (parts[i] == "MM") mobile.outcome = CallOutcome::kMaritimeMobile;
    if (parts[i] == "AM") mobile.outcome = CallOutcome::kAeronauticalMobile;
    if (mobile.outcome != CallOutcome::kNoEntity) return mobile;
  }
  char area = 0;
  while (parts.size() > 1) {
    const std::string& last = parts.back();
    if (last.size() == 1 && IsDigit(last[0])) {
      if (area == 0) area = last[0];
    } else if (!IsOperatingSuffix(last)) {
      break;
    }
    parts.pop_back();
  }

  std::string matched;
  if (parts.size() > 1) {
    const CallMatch* match = ExactOrPrefix(table, PlacePart(table, parts), matched);
    return Resolved(table, match, matched);
  }
  const std::string& base = parts[0];
  // The whole call was looked up as an exact call already.
  const CallMatch* match = base == call ? LongestPrefix(table, base, matched) : ExactOrPrefix(table, base, matched);
  if (match != nullptr && area != 0 && matched[0] != '=') {
    std::string areaMatched;
    const CallMatch* areaMatch = LongestPrefix(table, WithCallArea(base, area), areaMatched);
    if (areaMatch != nullptr && areaMatch->entity == match->entity) {
      match = areaMatch;
      matched = areaMatched;
    }
  }
  return Resolved(table, match, matched);
}

const std::string& StoredPrefix(const CallTable& table, const CtyEntity& entity) {
  const auto index = static_cast<std::size_t>(&entity - table.entities.data());
  return index < table.storedPrefixes.size() ? table.storedPrefixes[index] : entity.prefix;
}
