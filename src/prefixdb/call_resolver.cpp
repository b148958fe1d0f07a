#include "prefixdb/call_resolver.h"

#include <algorithm>
#include <cctype>

namespace {
const char* const kOperatingSuffixes[] = {"P", "M", "A", "B", "J", "R", "QRP", "QRPP", "LH"};

bool IsOperatingSuffix(const std::string& part) {
  return std::find(std::begin(kOperatingSuffixes), std::end(kOperatingSuffixes), part) !=
         std::end(kOperatingSuffixes);
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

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

const CallMatch* Find(const std::unordered_map<std::string, CallMatch>& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

const CallMatch* LongestPrefix(const CallTable& table, const std::string& call, std::string& matched) {
  std::string start = call.substr(0, std::min(call.size(), table.longestPrefix));
  for (; !start.empty(); start.pop_back()) {
    if (const CallMatch* match = Find(table.prefixes, start)) {
      matched = start;
      return match;
    }
  }
  return nullptr;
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
  resolution.values = match->values;
  resolution.matched = std::move(matched);
  return resolution;
}

void AddAlias(CallTable& table, std::size_t entity, CtyAlias& alias) {
  auto& map = alias.exactCall ? table.exactCalls : table.prefixes;
  if (!alias.exactCall) table.longestPrefix = std::max(table.longestPrefix, alias.text.size());
  map.try_emplace(std::move(alias.text), CallMatch{entity, std::move(alias.values)});
}
}  // namespace

void BuildCallTable(const std::string& text, CallTable& table, std::vector<std::string>& warnings) {
  table = CallTable{};
  warnings.clear();
  CtyReading reading;
  reading.text = &text;
  CtyEntity entity;
  while (ReadCtyEntity(reading, entity, warnings)) {
    const std::size_t index = table.entities.size();
    for (CtyAlias& alias : entity.aliases) AddAlias(table, index, alias);
    entity.aliases.clear();
    table.entities.push_back(entity);
  }
}

bool IsCallSignText(const std::string& text) {
  if (text.empty() || text.front() == '/' || text.back() == '/' || text.find("//") != std::string::npos) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '/'; });
}

CallResolution ResolveCall(const CallTable& table, const std::string& text) {
  std::string call = text;
  for (char& c : call) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
  const CallMatch* match = ExactOrPrefix(table, base, matched);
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
