#include "logbook/adif_reader.h"

#include <algorithm>
#include <cctype>

#include "numtext/plain_text.h"

namespace {

// A data specifier or tag as read at a "<".
struct Specifier {
  bool valid = false;         // a well-formed <NAME>, <NAME:LENGTH> or <NAME:LENGTH:TYPE>
  bool brokenLength = false;  // <NAME:...> whose length is not a number
  std::string_view name;
  std::size_t length = 0;
  bool hasLength = false;
  std::size_t end = 0;  // just after the ">"
};

bool IsNameCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u > 32 && u < 127 && c != '<' && c != '>' && c != ':' && c != ',' && c != '{' && c != '}';
}

// The largest length read: more than any file the program reads.
constexpr std::size_t kMaxLength = std::size_t{1} << 30;

// The first ">" at or after a position, remembered: a broken specifier ends at the next ">",
// and a file of many broken ones without any would otherwise be searched to its end for each.
// Positions asked for in rising order cost one pass over the text in all.
class NextClose {
 public:
  explicit NextClose(std::string_view text) : text_(text) {}
  std::size_t From(std::size_t position) {
    if (!searched_ || position < from_ || position > found_) {
      searched_ = true;
      from_ = position;
      found_ = text_.find('>', position);
    }
    return found_;
  }

 private:
  std::string_view text_;
  bool searched_ = false;
  std::size_t from_ = 0;
  std::size_t found_ = 0;  // npos when there is none after from_
};

Specifier ReadSpecifier(std::string_view text, std::size_t at, NextClose& nextClose) {
  Specifier specifier;
  std::size_t i = at + 1;
  const std::size_t nameStart = i;
  while (i < text.size() && IsNameCharacter(text[i])) ++i;
  if (i == nameStart || i >= text.size()) return specifier;
  specifier.name = text.substr(nameStart, i - nameStart);
  if (text[i] == '>') {
    specifier.valid = true;
    specifier.end = i + 1;
    return specifier;
  }
  if (text[i] != ':') return specifier;
  ++i;
  const std::size_t digitsStart = i;
  std::size_t length = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && length <= kMaxLength) {
    length = length * 10 + static_cast<std::size_t>(text[i] - '0');
    ++i;
  }
  const bool digits = i > digitsStart && length <= kMaxLength;
  if (digits && i < text.size() && text[i] == ':') {  // the type indicator
    ++i;
    const std::size_t typeStart = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
    if (i == typeStart) {
      specifier.brokenLength = true;
      return specifier;
    }
  }
  if (!digits || i >= text.size() || text[i] != '>') {
    specifier.brokenLength = true;
    const std::size_t close = nextClose.From(at);
    specifier.end = close == std::string_view::npos ? text.size() : close + 1;
    return specifier;
  }
  specifier.valid = true;
  specifier.hasLength = true;
  specifier.length = length;
  specifier.end = i + 1;
  return specifier;
}

bool NameIs(std::string_view name, std::string_view upper) { return SameIgnoringCase(name, upper); }

std::string_view Trimmed(std::string_view value) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!value.empty() && blank(value.front())) value.remove_prefix(1);
  while (!value.empty() && blank(value.back())) value.remove_suffix(1);
  return value;
}

// Where the data of a field ends: after `length` characters, or earlier at a "<" that starts a
// well-formed specifier or tag.
std::size_t DataEnd(std::string_view text, std::size_t start, std::size_t length, NextClose& nextClose) {
  const std::size_t end = start + length;
  for (std::size_t i = text.find('<', start); i != std::string_view::npos && i < end; i = text.find('<', i + 1)) {
    if (ReadSpecifier(text, i, nextClose).valid) return i;
  }
  return end;
}

// Shown names are cut and kept printable: the reason goes to a terminal.
std::string ShownName(std::string_view name) {
  std::string shown;
  for (char c : name.substr(0, 20)) shown += (c > 32 && c < 127) ? c : '?';
  return shown;
}

// Whether the text holds an <EOH>: a text before the first "<" is a header only then.
bool HasEndOfHeader(std::string_view text) {
  NextClose nextClose(text);
  for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    const Specifier specifier = ReadSpecifier(text, i, nextClose);
    if (specifier.valid && !specifier.hasLength && NameIs(specifier.name, "EOH")) return true;
  }
  return false;
}

}  // namespace

AdifReading ReadAdif(std::string_view text) {
  AdifReading reading;
  std::size_t i = 0;
  bool inHeader = !text.empty() && text[0] != '<' && HasEndOfHeader(text);
  AdifRecord record;
  std::string damage;  // why the record being read cannot be used; empty while it can
  bool started = false;
  const auto close = [&](bool ended) {
    if (!started) return;
    if (!ended && damage.empty()) damage = "no <EOR> at the end of the file";
    if (damage.empty()) {
      reading.records.push_back(std::move(record));
    } else {
      reading.skipped.push_back({record.offset, damage});
    }
    record = AdifRecord{};
    damage.clear();
    started = false;
  };
  NextClose nextClose(text);
  while ((i = text.find('<', i)) != std::string_view::npos) {
    const Specifier specifier = ReadSpecifier(text, i, nextClose);
    if (!specifier.valid && !specifier.brokenLength) {
      ++i;  // a "<" that starts nothing: junk between fields
      continue;
    }
    if (inHeader) {
      if (specifier.valid && !specifier.hasLength && NameIs(specifier.name, "EOH")) inHeader = false;
      if (specifier.valid && specifier.hasLength) {
        i = DataEnd(text, specifier.end, std::min(specifier.length, text.size() - specifier.end), nextClose);
      } else {
        i = specifier.end > i ? specifier.end : i + 1;
      }
      continue;
    }
    if (specifier.valid && !specifier.hasLength) {
      if (NameIs(specifier.name, "EOR")) close(true);
      i = specifier.end;  // <EOH> again or an unknown tag: nothing to read
      continue;
    }
    if (!started) {
      started = true;
      record.offset = i;
    }
    if (specifier.brokenLength) {
      if (damage.empty()) damage = "a broken length in <" + ShownName(specifier.name) + ":...>";
      i = specifier.end > i ? specifier.end : i + 1;
      continue;
    }
    if (specifier.length > text.size() - specifier.end) {
      if (damage.empty()) damage = "the length of <" + ShownName(specifier.name) + "> runs past the end of the file";
      i = specifier.end;
      continue;
    }
    const std::size_t end = DataEnd(text, specifier.end, specifier.length, nextClose);
    record.fields.push_back({specifier.name, Trimmed(text.substr(specifier.end, end - specifier.end))});
    i = end;
  }
  close(false);
  return reading;
}

const std::string_view* AdifFieldNamed(const AdifRecord& record, std::string_view upperName) {
  for (const AdifField& field : record.fields) {
    if (NameIs(field.name, upperName)) return &field.value;
  }
  return nullptr;
}

int AdifFieldCount(const AdifRecord& record, std::string_view upperName) {
  int count = 0;
  for (const AdifField& field : record.fields) count += NameIs(field.name, upperName) ? 1 : 0;
  return count;
}
