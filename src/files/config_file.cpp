#include "files/config_file.h"

#include <cctype>
#include <cmath>

#include "base/text.h"
#include "files/safe_read.h"
#include "numtext/number_text.h"

namespace {
constexpr std::size_t kMaxFieldLength = 255;
constexpr int kFieldCount = 5;
// The most of the file that is read: five fields of 255 characters fit many times over.
constexpr std::size_t kConfigReadBytes = 16u << 10;

std::string* FieldOf(Config& config, int index) {
  switch (index) {
    case 0: return &config.latitudeText;
    case 1: return &config.longitudeText;
    case 2: return &config.summerTimeRule;
    case 3: return &config.formFeedCode;
    default: return &config.gridDigits;
  }
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A byte before a field that is no part of it: a blank, or a control byte (a NUL) other than the
// line end.
bool IsFiller(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == ' ' || ((byte < 32 || byte == 127) && !IsLineEnd(c));
}

// Where the quote opening the field at pos stands: bytes before it that belong to no field are
// passed over. npos for a field without quotes (one that runs to the next comma or line end).
std::size_t OpeningQuote(const std::string& text, std::size_t pos) {
  const std::size_t end = text.find_first_of(",\r\n", pos);
  const std::size_t quote = text.find('"', pos);
  return quote < end ? quote : std::string::npos;
}

// The field that begins at pos (after the filler): quoted from its opening quote to the closing
// one (any junk after that skipped), or plain up to the comma or the line's end. pos is left at
// the comma or the end.
std::string ReadField(const std::string& text, std::size_t& pos) {
  const auto atFieldEnd = [&text](std::size_t at) {
    return at >= text.size() || text[at] == ',' || IsLineEnd(text[at]);
  };
  if (const std::size_t quote = OpeningQuote(text, pos); quote != std::string::npos) {
    const std::size_t close = text.find('"', quote + 1);
    const std::size_t end = close == std::string::npos ? text.size() : close;
    std::string field = text.substr(quote + 1, end - quote - 1);
    pos = close == std::string::npos ? text.size() : close + 1;
    while (!atFieldEnd(pos)) ++pos;  // junk after the quote
    return field;
  }
  const std::size_t start = pos;
  while (!atFieldEnd(pos)) ++pos;
  return text.substr(start, pos - start);
}
}  // namespace

int ParseConfigLine(const std::string& text, Config& config) {
  config = Config{};
  std::size_t pos = text.rfind(kByteOrderMark, 0) == 0 ? 3 : 0;
  int found = 0;
  for (int index = 0; index < kFieldCount; ++index) {
    while (pos < text.size() && IsFiller(text[pos])) ++pos;
    if (pos >= text.size() || IsLineEnd(text[pos])) break;
    std::string field = ReadField(text, pos);
    if (field.size() > kMaxFieldLength) field.resize(kMaxFieldLength);
    *FieldOf(config, index) = field;
    ++found;
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
    } else {
      break;
    }
  }
  return found;
}

bool ReadConfigFile(const std::string& name, Config& config) {
  std::string message;
  return ReadConfigFile(name, config, message);
}

bool ReadConfigFile(const std::string& name, Config& config, std::string& message) {
  std::string text;
  FileIdentity identity;
  if (!ReadFileStart(name, kConfigReadBytes, text, identity, message)) return false;
  ParseConfigLine(text, config);
  return true;
}

float CoordinateFromText(const std::string& text, char negativeLetter) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  std::size_t end = pos;
  bool point = false;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && !point))) {
    if (text[end] == '.') point = true;
    ++end;
  }
  const double magnitude = NumericValue(text.substr(pos, end - pos));
  while (end < text.size() && !std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
  const bool negative = end < text.size() && text[end] == negativeLetter;
  return static_cast<float>(negative ? -magnitude : magnitude);
}

std::string PageBreakFromCode(const std::string& formFeedCode) {
  std::string pageBreak;
  std::size_t start = 0;
  while (start <= formFeedCode.size()) {
    std::size_t comma = formFeedCode.find(',', start);
    if (comma == std::string::npos) comma = formFeedCode.size();
    const double code = RoundHalfEven(NumericValue(Trim(formFeedCode.substr(start, comma - start))));
    if (code >= 0 && code <= 255) pageBreak.push_back(static_cast<char>(static_cast<unsigned char>(code)));
    start = comma + 1;
  }
  return pageBreak;
}
