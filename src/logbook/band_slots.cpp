#include "logbook/band_slots.h"

#include <cmath>
#include <string>

#include "base/text.h"

namespace {

struct BandParts {
  double phoneFromKhz;  // the phone part starts here (the widest of the regions' plans)
};

// clang-format off
// Per band of the matrix: where phone begins (60 m and 30 m: no phone in most plans, 30 m none at all).
constexpr BandParts kBandParts[kSlotBands] = {
    {1840}, {3600}, {5351.5}, {7125}, {10150}, {14150}, {18110}, {21200}, {24930}, {28300}, {50100},
};
// The usual FT8 and FT4 channels (kHz); a spot within 3 kHz above one is digital.
constexpr double kDigitalChannels[] = {
    1840, 3573, 3575, 5357, 7047.5, 7074, 10136, 10140, 14074, 14080, 18100, 18104,
    21074, 21140, 24915, 24919, 28074, 28180, 50313, 50318,
};
// clang-format on

bool IsWordCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The group of the first word of the comment that names a mode.
std::optional<ModeGroup> GroupInComment(std::string_view comment) {
  const std::string text = UpperCaseText(comment);
  static const char* const kCw[] = {"CW"};
  static const char* const kPhone[] = {"SSB", "USB", "LSB", "AM", "FM", "PHONE"};
  static const char* const kDigital[] = {"FT8", "FT4", "RTTY", "PSK", "PSK31", "JT65", "JT9", "MSK144", "DIGI", "JS8"};
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && !IsWordCharacter(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    const std::string word = text.substr(at, end - at);
    for (const char* mode : kCw)
      if (word == mode) return ModeGroup::kCw;
    for (const char* mode : kPhone)
      if (word == mode) return ModeGroup::kPhone;
    for (const char* mode : kDigital)
      if (word == mode) return ModeGroup::kDigital;
    at = end;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> SlotBandIndex(const AmateurBandEdges* band) {
  for (std::size_t i = 0; i < kSlotBands; ++i)
    if (band == &BandPlan[i]) return i;
  return std::nullopt;
}

const char* ModeGroupName(ModeGroup group) {
  switch (group) {
    case ModeGroup::kCw: return "cw";
    case ModeGroup::kPhone: return "phone";
    case ModeGroup::kDigital: break;
  }
  return "digital";
}

std::optional<ModeGroup> ModeGroupOfMode(std::string_view mode) {
  const std::string text = UpperCaseText(mode);
  if (text.empty()) return std::nullopt;
  if (text == "CW") return ModeGroup::kCw;
  for (const char* phone : {"SSB", "USB", "LSB", "AM", "FM", "DIGITALVOICE"})
    if (text == phone) return ModeGroup::kPhone;
  return ModeGroup::kDigital;
}

std::optional<ModeGroup> ModeGroupOfSpot(std::string_view comment, double khz) {
  const std::optional<std::size_t> band = SlotBandIndex(BandOfFrequency(khz));
  if (!band) return std::nullopt;
  if (const std::optional<ModeGroup> named = GroupInComment(comment)) return named;
  for (const double channel : kDigitalChannels)
    if (khz >= channel && khz < channel + 3) return ModeGroup::kDigital;
  return khz >= kBandParts[*band].phoneFromKhz ? ModeGroup::kPhone : ModeGroup::kCw;
}

SpotNews NewsOfSpot(const EntitySlots& slots, const AmateurBandEdges* band, std::optional<ModeGroup> group) {
  if (!slots.any) return SpotNews::kNewEntity;
  const std::optional<std::size_t> index = SlotBandIndex(band);
  if (!index) return SpotNews::kNothingNew;  // beyond the matrix: only the entity counts
  if (!slots.bands[*index]) return SpotNews::kNewBand;
  if (group && !slots.marks[*index][static_cast<std::size_t>(*group)].worked) return SpotNews::kNewMode;
  return SpotNews::kNothingNew;
}

const char* SpotNewsMark(SpotNews news) {
  switch (news) {
    case SpotNews::kNewEntity: return "N";
    case SpotNews::kNewBand: return "B";
    case SpotNews::kNewMode: return "M";
    case SpotNews::kNothingNew: break;
  }
  return "";
}
