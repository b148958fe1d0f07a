#include "cluster/spot_line.h"

#include <cctype>
#include <vector>

#include "numtext/cp437_text.h"
#include "numtext/plain_text.h"

namespace {

constexpr std::string_view kSpotStart = "DX de ";

bool IsControl(unsigned char c) { return c < 32 || c == 127; }

bool StartsSpot(std::string_view line) {
  return line.size() >= kSpotStart.size() && SameIgnoringCase(line.substr(0, kSpotStart.size()), kSpotStart);
}

bool ReadFrequency(std::string_view text, double& khz) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && ReadDecimalNumber(text, khz);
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
  if (HoldsC1Control(line)) {
    reading.kind = SpotLineKind::kControlCharacter;
    return reading;
  }
  reading.kind = SpotLineKind::kMalformed;
  // The fields are kept in UTF-8, whatever the cluster sent.
  const std::string utf8 = NetworkTextToUtf8(line);
  const std::string_view rest = std::string_view(utf8).substr(kSpotStart.size());
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos || colon == 0 || rest.substr(0, colon).find(' ') != std::string_view::npos) {
    return reading;
  }
  const std::string_view body = rest.substr(colon + 1);
  const std::vector<std::string_view> words = WordsOf(body);
  // Frequency, call and time at least; the locator, when there, is the last word.
  if (words.size() < 3) return reading;
  DxSpot& spot = reading.spot;
  std::size_t timeWord = words.size() - 1;
  if (!ReadTime(words[timeWord], spot.hour, spot.minute)) {
    if (words.size() < 4 || !IsLocator(words[timeWord]) || !ReadTime(words[timeWord - 1], spot.hour, spot.minute)) {
      return reading;
    }
    spot.locator = UpperCaseText(words[timeWord]);
    --timeWord;
  }
  if (timeWord < 2 || !ReadFrequency(words[0], spot.frequencyKhz)) return reading;
  spot.spotter = std::string(rest.substr(0, colon));
  spot.frequencyText = std::string(words[0]);
  spot.dxCall = UpperCaseText(words[1]);
  if (timeWord > 2) {
    // From the first word of the comment to the end of its last, blanks inside kept.
    const std::size_t from = static_cast<std::size_t>(words[2].data() - body.data());
    const std::size_t to =
        static_cast<std::size_t>(words[timeWord - 1].data() - body.data()) + words[timeWord - 1].size();
    spot.comment = std::string(body.substr(from, to - from));
  }
  reading.kind = spot.frequencyKhz >= kLowestSpotKhz && spot.frequencyKhz <= kHighestSpotKhz
                     ? SpotLineKind::kSpot
                     : SpotLineKind::kFrequencyOutside;
  return reading;
}

std::string WithoutControlCharacters(std::string_view line) { return NetworkTextToUtf8(line); }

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
