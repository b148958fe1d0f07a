#pragma once
// Band slots: for each entity, the bands from 160 m to 6 m and the three mode groups a DXer
// counts (CW, phone, digital), each worked or confirmed. A spot is then new as an entity, as a
// band of a worked entity, or as a mode on a worked band.
#include <array>
#include <optional>
#include <string_view>

#include "propagation/band_plan.h"

enum class ModeGroup { kCw, kPhone, kDigital };
inline constexpr std::array<ModeGroup, 3> kModeGroups = {ModeGroup::kCw, ModeGroup::kPhone, ModeGroup::kDigital};

// The bands of the matrix: BandPlan's from 160 m to 6 m.
inline constexpr std::size_t kSlotBands = 11;

struct SlotMark {
  bool worked = false;
  bool confirmed = false;
};

struct EntitySlots {
  std::array<std::array<SlotMark, kModeGroups.size()>, kSlotBands> marks{};
  std::array<bool, kSlotBands> bands{};  // worked in any mode, a contact without a MODE included
  bool any = false;                      // some contact with the entity counted, on whatever band
};

// The index of a band in the matrix; no value for a band beyond it (4 m, 2 m) or none.
std::optional<std::size_t> SlotBandIndex(const AmateurBandEdges* band);

// "cw", "phone", "digital".
const char* ModeGroupName(ModeGroup group);

// The group of an ADIF MODE (or SUBMODE) in any letter case: CW; SSB, USB, LSB, AM, FM and
// DIGITALVOICE are phone; every other mode is digital. No value for an empty text.
std::optional<ModeGroup> ModeGroupOfMode(std::string_view mode);

// The group of a spot's mode as the signal forecast reads it (SpotModeOf: a mode word of the
// comment, else the band plan's segment of the frequency). No value off the matrix's bands.
std::optional<ModeGroup> ModeGroupOfSpot(std::string_view comment, double khz);

enum class SpotNews { kNothingNew, kNewEntity, kNewBand, kNewMode };

// What a spot of the entity on the band and in the group would add to the log.
SpotNews NewsOfSpot(const EntitySlots& slots, const AmateurBandEdges* band, std::optional<ModeGroup> group);

// "N", "B", "M", or "" for nothing new.
const char* SpotNewsMark(SpotNews news);
