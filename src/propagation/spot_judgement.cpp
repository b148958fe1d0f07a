#include "propagation/spot_judgement.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

// The top of each band's CW segment and of its data segment, kHz (IARU band plans, the widest
// of the regions').
struct BandSegments {
  double lowKhz, cwTopKhz, dataTopKhz, highKhz;
};
constexpr BandSegments kSegments[] = {
    {1800, 1838, 1843, 2000},     {3500, 3570, 3600, 4000},     {5060, 5060, 5060, 5450},
    {7000, 7040, 7060, 7300},     {10100, 10130, 10150, 10150}, {14000, 14070, 14112, 14350},
    {18068, 18095, 18111, 18168}, {21000, 21070, 21150, 21450}, {24890, 24915, 24931, 24990},
    {28000, 28070, 28300, 29700},
};
// The FT8 channels, which lie in the telephony segments on some bands, kHz, each 3 kHz wide.
constexpr double kFt8Channels[] = {1840, 3573, 5357, 7074, 10136, 14074, 18100, 21074, 24915, 28074, 50313};
constexpr double kFt8ChannelWidthKhz = 3;

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The comment's words, upper case, split at anything not a letter or digit.
bool HasWord(const std::string& text, std::string_view word) {
  std::size_t at = 0;
  while ((at = text.find(word, at)) != std::string::npos) {
    const bool startsWord = at == 0 || std::isalnum(static_cast<unsigned char>(text[at - 1])) == 0;
    const std::size_t end = at + word.size();
    const bool endsWord = end >= text.size() || std::isalnum(static_cast<unsigned char>(text[end])) == 0;
    if (startsWord && endsWord) return true;
    at = end;
  }
  return false;
}

}  // namespace

StationMode SpotModeOf(std::string_view comment, double khz) {
  const std::string text = Upper(comment);
  if (HasWord(text, "CW")) return StationMode::kCw;
  if (HasWord(text, "RTTY")) return StationMode::kRtty;
  for (std::string_view word : {"FT8", "FT4", "JT65", "JT9", "PSK31", "PSK", "DIGI", "DATA", "MSK144", "Q65"}) {
    if (HasWord(text, word)) return StationMode::kFt8;
  }
  for (std::string_view word : {"SSB", "USB", "LSB", "PHONE"}) {
    if (HasWord(text, word)) return StationMode::kSsb;
  }
  if (HasWord(text, "AM")) return StationMode::kAm;
  for (double channel : kFt8Channels) {
    if (khz >= channel && khz <= channel + kFt8ChannelWidthKhz) return StationMode::kFt8;
  }
  for (const BandSegments& band : kSegments) {
    if (khz < band.lowKhz || khz > band.highKhz) continue;
    if (khz < band.cwTopKhz) return StationMode::kCw;
    if (khz < band.dataTopKhz) return StationMode::kFt8;
    return StationMode::kSsb;
  }
  return StationMode::kSsb;
}

SpotSignal JudgeSpotSignal(const SignalPath& path, const StationChoice& choice, int utcHour, double khz,
                           std::string_view comment) {
  SpotSignal spot;
  spot.mode = SpotModeOf(comment, khz);
  spot.requiredSnrDbHz = choice.requiredSnrGiven ? choice.station.requiredSnrDbHz : RequiredSnrDbHz(spot.mode);
  spot.figures = EvaluateSignal(path, PrepareSignalHour(path, float(utcHour)), khz / 1000);
  if (spot.figures.hasMode) {
    spot.figures.reliability =
        ReliabilityOf(spot.figures.snrDbHz, spot.figures.snrUpper, spot.figures.snrLower, spot.requiredSnrDbHz);
  }
  spot.open = spot.figures.hasMode && spot.figures.reliability >= choice.station.reliability;
  return spot;
}
