#include "cluster/spot_line.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace {

constexpr std::string_view kSpotStart = "DX de ";

bool IsControl(unsigned char c) { return c < 32 || c == 127; }

bool StartsSpot(std::string_view line) {
  if (line.size() < kSpotStart.size()) return false;
  for (std::size_t i = 0; i < kSpotStart.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(line[i])) != std::toupper(static_cast<unsigned char>(kSpotStart[i]))) {
      return false;
    }
  }
  return true;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

struct Word {
  std::size_t start = 0;
  std::size_t end = 0;
};

std::vector<Word> WordsOf(std::string_view text) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    words.push_back({start, i});
  }
  return words;
}

bool ReadFrequency(std::string_view text, double& khz) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), khz, std::chars_format::fixed);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "HHMMZ", 0000Z ... 2359Z.
bool ReadTime(std::string_view text, int& hour, int& minute) {
  if (text.size() != 5 || (text[4] != 'Z' && text[4] != 'z')) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  hour = (text[0] - '0') * 10 + (text[1] - '0');
  minute = (text[2] - '0') * 10 + (text[3] - '0');
  return hour < 24 && minute < 60;
}

// A 4- or 6-character Maidenhead locator: two field letters A-R, two digits, two subsquare letters A-X.
bool IsLocator(std::string_view text) {
  if (text.size() != 4 && text.size() != 6) return false;
  const auto letter = [](char c, char last) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper >= 'A' && upper <= last;
  };
  if (!letter(text[0], 'R') || !letter(text[1], 'R')) return false;
  if (!std::isdigit(static_cast<unsigned char>(text[2])) || !std::isdigit(static_cast<unsigned char>(text[3]))) {
    return false;
  }
  return text.size() == 4 || (letter(text[4], 'X') && letter(text[5], 'X'));
}

}  // namespace

SpotLineReading ReadSpotLine(std::string_view line) {
  SpotLineReading reading;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!StartsSpot(line)) return reading;
  if (line.size() > kMaxSpotLineLength) {
    reading.kind = SpotLineKind::kTooLong;
    return reading;
  }
  for (char c : line) {
    if (IsControl(static_cast<unsigned char>(c))) {
      reading.kind = SpotLineKind::kControlCharacter;
      return reading;
    }
  }
  reading.kind = SpotLineKind::kMalformed;
  const std::string_view rest = line.substr(kSpotStart.size());
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos || colon == 0 || rest.substr(0, colon).find(' ') != std::string_view::npos) {
    return reading;
  }
  const std::string_view body = rest.substr(colon + 1);
  const std::vector<Word> words = WordsOf(body);
  // Frequency, call and time at least; the locator, when there, is the last word.
  if (words.size() < 3) return reading;
  const auto text = [&](const Word& word) { return body.substr(word.start, word.end - word.start); };
  DxSpot& spot = reading.spot;
  std::size_t timeWord = words.size() - 1;
  if (!ReadTime(text(words[timeWord]), spot.hour, spot.minute)) {
    if (words.size() < 4 || !IsLocator(text(words[timeWord])) ||
        !ReadTime(text(words[timeWord - 1]), spot.hour, spot.minute)) {
      return reading;
    }
    spot.locator = Upper(text(words[timeWord]));
    --timeWord;
  }
  if (timeWord < 2 || !ReadFrequency(text(words[0]), spot.frequencyKhz)) return reading;
  spot.spotter = std::string(rest.substr(0, colon));
  spot.frequencyText = std::string(text(words[0]));
  spot.dxCall = Upper(text(words[1]));
  if (timeWord > 2) {
    spot.comment = std::string(body.substr(words[2].start, words[timeWord - 1].end - words[2].start));
  }
  reading.kind = spot.frequencyKhz >= kLowestSpotKhz && spot.frequencyKhz <= kHighestSpotKhz
                     ? SpotLineKind::kSpot
                     : SpotLineKind::kFrequencyOutside;
  return reading;
}

std::string WithoutControlCharacters(std::string_view line) {
  std::string kept;
  kept.reserve(line.size());
  for (char c : line) {
    if (!IsControl(static_cast<unsigned char>(c))) kept += c;
  }
  return kept;
}

const char* SkippedSpotReason(SpotLineKind kind) {
  switch (kind) {
    case SpotLineKind::kTooLong: return "too long";
    case SpotLineKind::kControlCharacter: return "control characters";
    case SpotLineKind::kFrequencyOutside: return "frequency outside 1.8 ... 300 MHz";
    case SpotLineKind::kMalformed: return "no frequency, call or time";
    case SpotLineKind::kSpot:
    case SpotLineKind::kOtherLine: break;
  }
  return "";
}
