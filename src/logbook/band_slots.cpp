#include "logbook/band_slots.h"

#include <string>

#include "base/text.h"
#include "propagation/spot_judgement.h"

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
  if (!SlotBandIndex(BandOfFrequency(khz))) return std::nullopt;
  switch (SpotModeOf(comment, khz)) {
    case StationMode::kCw: return ModeGroup::kCw;
    case StationMode::kSsb:
    case StationMode::kAm: return ModeGroup::kPhone;
    case StationMode::kFt8:
    case StationMode::kRtty: break;
  }
  return ModeGroup::kDigital;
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
