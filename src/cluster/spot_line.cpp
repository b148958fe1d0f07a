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

// A BEL (a node's beep) or a tab inside a line is read as a blank.
std::string WithBlanksForBellsAndTabs(std::string_view line) {
  std::string text(line);
  for (char& c : text) {
    if (c == '\a' || c == '\t') c = ' ';
  }
  return text;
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

// kTooLong or kControlCharacter for a spot line that cannot be read, else kMalformed (until
// its fields are read).
SpotLineKind DamageOf(std::string_view line, bool cut) {
  if (cut || line.size() > kMaxSpotLineLength) return SpotLineKind::kTooLong;
  for (char c : line) {
    if (IsControl(static_cast<unsigned char>(c))) return SpotLineKind::kControlCharacter;
  }
  return HoldsC1Control(line) ? SpotLineKind::kControlCharacter : SpotLineKind::kMalformed;
}

bool InRange(double khz) { return khz >= kLowestSpotKhz && khz <= kHighestSpotKhz; }

// "5-Jan-2027" or "05-Jan-2027".
bool IsShowDxDate(std::string_view text) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash > 2 || text.size() != dash + 9 || text[dash + 4] != '-') {
    return false;
  }
  for (std::size_t i : {std::size_t{0}, dash - 1, dash + 5, dash + 6, dash + 7, dash + 8}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  for (std::size_t i = dash + 1; i < dash + 4; ++i) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// The answer to sh/dx: a frequency, the call, the date (on most nodes), the time, a comment
// and the spotter in angle brackets last:
//   14025.0  JA1ABC      5-Jan-2027 1234Z  CQ up 2                        <W3LPL>
// Anything else is another line.
SpotLineReading ReadShowDxLine(std::string_view line, bool cut) {
  SpotLineReading reading;
  std::vector<std::string_view> words = WordsOf(line);
  double khz = 0;
  if (words.size() < 4 || !ReadFrequency(words[0], khz) || words.back().size() < 3 || words.back().front() != '<' ||
      words.back().back() != '>') {
    return reading;
  }
  std::size_t timeWord = IsShowDxDate(words[2]) ? 3 : 2;
  DxSpot& spot = reading.spot;
  if (timeWord >= words.size() - 1 || !ReadTime(words[timeWord], spot.hour, spot.minute)) return reading;
  reading.kind = DamageOf(line, cut);
  if (reading.kind != SpotLineKind::kMalformed) return reading;
  const std::string utf8 = NetworkTextToUtf8(line);
  words = WordsOf(utf8);
  spot.frequencyKhz = khz;
  spot.frequencyText = std::string(words[0]);
  spot.dxCall = UpperCaseText(words[1]);
  spot.spotter = std::string(words.back().substr(1, words.back().size() - 2));
  if (timeWord + 1 < words.size() - 1) {
    const std::string_view& first = words[timeWord + 1];
    const std::string_view& last = words[words.size() - 2];
    spot.comment = std::string(first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data()));
  }
  reading.kind = InRange(khz) ? SpotLineKind::kSpot : SpotLineKind::kFrequencyOutside;
  return reading;
}

}  // namespace

SpotLineReading ReadSpotLine(std::string_view original, bool cut) {
  SpotLineReading reading;
  const std::string blanked = WithBlanksForBellsAndTabs(original);
  std::string_view line = blanked;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (!StartsSpot(line)) return ReadShowDxLine(line, cut);
  reading.kind = DamageOf(line, cut);
  if (reading.kind != SpotLineKind::kMalformed) return reading;
  // The fields are kept in UTF-8, whatever the cluster sent.
  const std::string utf8 = NetworkTextToUtf8(line);
  std::string_view rest = std::string_view(utf8).substr(kSpotStart.size());
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);  // "DX de  K3ZO:"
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
  reading.kind = InRange(spot.frequencyKhz) ? SpotLineKind::kSpot : SpotLineKind::kFrequencyOutside;
  return reading;
}

std::string WithoutControlCharacters(std::string_view line) { return NetworkTextToUtf8(line); }

const char* SkippedSpotReason(SpotLineKind kind) {
  switch (kind) {
    case SpotLineKind::kTooLong: return "too long";
    case SpotLineKind::kControlCharacter: return "control characters";
    case SpotLineKind::kFrequencyOutside: return "frequency outside 135.7 kHz ... 300 MHz";
    case SpotLineKind::kMalformed: return "no frequency, call or time";
    case SpotLineKind::kSpot:
    case SpotLineKind::kOtherLine: break;
  }
  return "";
}
