#include "prefixdb/cty_file.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/text.h"
#include "numtext/cp437_text.h"

namespace {
constexpr int kEntryFields = 8;
constexpr double kMaxZone = 99;
constexpr double kMaxUtcOffset = 24;

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(
        TrimBlanks(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The whole text as a number, and nothing else (no locale, so "52.77" everywhere).
bool WholeNumber(std::string_view text, double& value) {
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

bool ReadZone(std::string_view text, int& zone) {
  // Most zones are written as whole numbers ("05"); "5.0" is read as a number too.
  const auto whole = std::from_chars(text.data(), text.data() + text.size(), zone);
  if (whole.ec == std::errc() && whole.ptr == text.data() + text.size()) return zone >= 0 && zone <= kMaxZone;
  double value = 0;
  if (!WholeNumber(text, value) || value != std::floor(value) || value < 0 || value > kMaxZone) return false;
  zone = static_cast<int>(value);
  return true;
}

// A coordinate beyond the limit, or one whose 32-bit value is subnormal, is off the globe: the
// line is damaged. A text below the smallest subnormal reads as 0.
bool ReadDegrees(std::string_view text, double limit, float& degrees) {
  double value = 0;
  if (!WholeNumber(text, value) || std::fabs(value) > limit) return false;
  degrees = static_cast<float>(value);
  return std::fpclassify(degrees) != FP_SUBNORMAL;
}

bool ReadContinent(std::string_view text, std::string& code) {
  std::string name;
  if (!ContinentName(std::string(text), name)) return false;
  code = text;
  return true;
}

bool StartsIndented(std::string_view line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

std::string LineWarning(int lineNumber, const std::string& text) {
  return "line " + std::to_string(lineNumber) + ": " + text;
}

// The next line without its line end; false at the end of the text.
bool NextLine(CtyReading& reading, std::string_view& line) {
  const std::string& text = *reading.text;
  if (reading.position >= text.size()) return false;
  std::size_t end = text.find('\n', reading.position);
  if (end == std::string::npos) end = text.size();
  line = std::string_view(text).substr(reading.position, end - reading.position);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  reading.position = end + 1;
  ++reading.lineNumber;
  return true;
}

bool IsBlank(std::string_view line) { return TrimBlanks(line).empty(); }

// One entity line into the entity's own fields; false when it is not one.
bool ParseEntityLine(std::string_view line, CtyEntity& entity) {
  const std::vector<std::string_view> fields = SplitAt(line, ':');
  // Eight fields, each closed by a colon: a ninth, empty part follows the last one.
  if (fields.size() != kEntryFields + 1 || !fields[kEntryFields].empty()) return false;
  std::string_view prefix = fields[7];
  // A star marks an entity of the WAE list only; a blank after it goes with it ("* VX9" is VX9).
  if (!prefix.empty() && prefix[0] == '*') prefix = TrimBlanks(prefix.substr(1));
  CtyValues& values = entity.values;
  double offset = 0;
  if (fields[0].empty() || prefix.empty() || !ReadZone(fields[1], values.cqZone) ||
      !ReadZone(fields[2], values.ituZone) || !ReadContinent(fields[3], values.continent) ||
      !ReadDegrees(fields[4], 90, values.latitude) || !ReadDegrees(fields[5], 180, values.longitude) ||
      !WholeNumber(fields[6], offset) || std::fabs(offset) > kMaxUtcOffset) {
    return false;
  }
  values.utcOffset = static_cast<float>(offset);
  entity.name = fields[0];
  entity.prefix = prefix;
  entity.aliases.clear();
  return true;
}

// ASCII only, whatever the locale: call signs are letters, digits and "/".
bool IsCallCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}
char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text between an opening mark at `open` and its closing mark; false when it is not closed.
bool Enclosed(std::string_view token, std::size_t open, char close, std::string_view& inside, std::size_t& next) {
  const std::size_t end = token.find(close, open + 1);
  if (end == std::string_view::npos) return false;
  inside = token.substr(open + 1, end - open - 1);
  next = end + 1;
  return true;
}

// One alias ("VE3(4)[4]", "=K1ABC<42.1/71.5>") on top of its entity's values.
bool ParseAlias(std::string_view token, const CtyValues& entityValues, CtyAlias& alias) {
  alias.values = entityValues;
  alias.exactCall = !token.empty() && token[0] == '=';
  if (alias.exactCall) token.remove_prefix(1);
  std::size_t pos = 0;
  while (pos < token.size() && IsCallCharacter(token[pos])) ++pos;
  if (pos == 0) return false;
  alias.text = token.substr(0, pos);
  for (char& c : alias.text) c = UpperCaseLetter(c);
  CtyValues& values = alias.values;
  while (pos < token.size()) {
    std::string_view inside;
    std::size_t next = 0;
    bool good = false;
    switch (token[pos]) {
      case '(': good = Enclosed(token, pos, ')', inside, next) && ReadZone(inside, values.cqZone); break;
      case '[': good = Enclosed(token, pos, ']', inside, next) && ReadZone(inside, values.ituZone); break;
      case '{': good = Enclosed(token, pos, '}', inside, next) && ReadContinent(inside, values.continent); break;
      case '<': {
        const std::size_t slash = token.find('/', pos);
        good = Enclosed(token, pos, '>', inside, next) && slash < next &&
               ReadDegrees(inside.substr(0, slash - pos - 1), 90, values.latitude) &&
               ReadDegrees(inside.substr(slash - pos), 180, values.longitude);
        break;
      }
      case '~': {
        double offset = 0;
        good = Enclosed(token, pos, '~', inside, next) && WholeNumber(inside, offset) &&
               std::fabs(offset) <= kMaxUtcOffset;
        values.utcOffset = static_cast<float>(offset);
        break;
      }
      default: break;
    }
    if (!good) return false;
    pos = next;
  }
  return true;
}

// The aliases up to the ";" that ends the list. A line that is not indented and holds a colon
// is the next entity: the list was not closed, and that line is left for the next reading.
void ReadAliasList(CtyReading& reading, CtyEntity& entity, std::vector<std::string>& warnings) {
  std::string_view line;
  for (;;) {
    const CtyReading before = reading;
    if (!NextLine(reading, line)) {
      warnings.push_back(LineWarning(entity.line, "prefix list not ended by \";\""));
      return;
    }
    if (IsBlank(line)) continue;
    if (!StartsIndented(line) && line.find(':') != std::string_view::npos) {
      reading = before;
      warnings.push_back(LineWarning(entity.line, "prefix list not ended by \";\""));
      return;
    }
    const std::size_t end = line.find(';');
    const std::string_view list = line.substr(0, end);
    for (std::size_t start = 0; start <= list.size();) {
      std::size_t comma = list.find(',', start);
      if (comma == std::string_view::npos) comma = list.size();
      const std::string_view token = TrimBlanks(list.substr(start, comma - start));
      start = comma + 1;
      if (token.empty()) continue;
      if (!ParseAlias(token, entity.values, entity.aliases.emplace_back())) {
        entity.aliases.pop_back();
        warnings.push_back(LineWarning(reading.lineNumber, "malformed alias " + QuotedInput(token)));
      }
    }
    if (end != std::string_view::npos) return;
  }
}

// Passes over lines up to the one that holds ";", or up to the next entity line.
void SkipAliasList(CtyReading& reading, std::string_view firstLine) {
  if (firstLine.find(';') != std::string_view::npos) return;
  std::string_view line;
  for (;;) {
    const CtyReading before = reading;
    if (!NextLine(reading, line)) return;
    if (!StartsIndented(line) && line.find(':') != std::string_view::npos) {
      reading = before;
      return;
    }
    if (line.find(';') != std::string_view::npos) return;
  }
}
}  // namespace

bool ReadCtyEntity(CtyReading& reading, CtyEntity& entity, std::vector<std::string>& warnings) {
  std::string_view line;
  while (NextLine(reading, line)) {
    if (IsBlank(line)) continue;
    if (StartsIndented(line)) {
      warnings.push_back(LineWarning(reading.lineNumber, "prefix line outside an entry"));
      SkipAliasList(reading, line);
      continue;
    }
    if (!ParseEntityLine(line, entity)) {
      warnings.push_back(LineWarning(reading.lineNumber, "malformed entry line"));
      SkipAliasList(reading, "");
      continue;
    }
    entity.line = reading.lineNumber;
    ReadAliasList(reading, entity, warnings);
    return true;
  }
  return false;
}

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

std::string CtyWarningLine(const std::string& path, const std::string& warning) {
  return DiagnosticLineText(path + ": " + warning);
}
