#include "logbook/worked_entities.h"

#include <algorithm>

#include "numtext/plain_text.h"
#include "prefixdb/dxcc_numbers.h"

namespace {

bool IsYes(const std::string_view* value) {
  return value != nullptr && (SameIgnoringCase(*value, "Y") || SameIgnoringCase(*value, "V"));
}

void Count(LogSummary& summary, const std::string& reason) {
  for (auto& [text, count] : summary.skipped) {
    if (text == reason) {
      ++count;
      return;
    }
  }
  summary.skipped.emplace_back(reason, 1);
}

// The entity of a record, or the reason it has none.
int EntityOfRecord(const AdifRecord& record, const CallTable& table, const DxccIndex& dxccIndex, std::string& reason) {
  if (AdifFieldCount(record, "CALL") > 1) {
    reason = "two CALL fields in one record (an <EOR> missing)";
    return -1;
  }
  const std::string_view* call = AdifFieldNamed(record, "CALL");
  const std::string callText = call != nullptr ? std::string(*call) : std::string();
  const bool callValid = call != nullptr && IsCallSignText(callText);
  CallResolution resolution;
  if (callValid) resolution = ResolveCall(table, callText);
  const int callEntity =
      resolution.outcome == CallOutcome::kEntity ? static_cast<int>(resolution.entity - table.entities.data()) : -1;
  const std::string_view* dxccText = AdifFieldNamed(record, "DXCC");
  int dxcc = 0;
  if (dxccText != nullptr && ReadWholeNumber(*dxccText, dxcc)) {
    if (dxcc == 0) {
      reason = "DXCC 0, no entity";
      return -1;
    }
    if (callEntity >= 0 && dxccIndex.numberOfEntity[static_cast<std::size_t>(callEntity)] == dxcc) return callEntity;
    const int entity = EntityOfDxcc(dxccIndex, dxcc);
    if (entity < 0) reason = "a DXCC number the country file does not have";
    return entity;
  }
  if (call == nullptr) {
    reason = "no CALL and no DXCC";
  } else if (!callValid) {
    reason = "a CALL that is not a call sign";
  } else if (resolution.outcome == CallOutcome::kNoEntity) {
    reason = "a call of no entity in the country file";
  } else if (resolution.outcome != CallOutcome::kEntity) {
    reason = "a maritime or aeronautical mobile call";
  }
  return callEntity;
}

const AmateurBandEdges* BandOfRecord(const AdifRecord& record) {
  if (const std::string_view* band = AdifFieldNamed(record, "BAND")) {
    if (const AmateurBandEdges* named = BandNamed(*band)) return named;
  }
  double megahertz = 0;
  const std::string_view* frequency = AdifFieldNamed(record, "FREQ");
  if (frequency != nullptr && ReadDecimalNumber(*frequency, megahertz)) return BandOfFrequency(megahertz * 1000);
  return nullptr;
}

bool ModeMatches(const AdifRecord& record, const std::vector<std::string>& modes) {
  for (const char* name : {"MODE", "SUBMODE"}) {
    const std::string_view* mode = AdifFieldNamed(record, name);
    if (mode != nullptr && std::find(modes.begin(), modes.end(), UpperCaseText(*mode)) != modes.end()) return true;
  }
  return false;
}

// The record's band and mode group in the entity's slots.
void MarkSlot(EntitySlots& slots, const AdifRecord& record, bool confirmed) {
  slots.any = true;
  const std::optional<std::size_t> band = SlotBandIndex(BandOfRecord(record));
  if (!band) return;
  slots.bands[*band] = true;
  const std::string_view* mode = AdifFieldNamed(record, "MODE");
  const std::optional<ModeGroup> group = mode != nullptr ? ModeGroupOfMode(*mode) : std::nullopt;
  if (!group) return;
  SlotMark& mark = slots.marks[*band][static_cast<std::size_t>(*group)];
  mark.worked = true;
  mark.confirmed = mark.confirmed || confirmed;
}

}  // namespace

LogSummary SummariseLog(const AdifReading& reading, const CallTable& table, const LogChoice& choice) {
  LogSummary summary;
  summary.worked.assign(table.entities.size(), false);
  summary.slots.assign(table.entities.size(), EntitySlots{});
  summary.recordsRead = static_cast<int>(reading.records.size() + reading.skipped.size());
  for (const AdifSkippedRecord& skipped : reading.skipped) Count(summary, skipped.reason);
  const DxccIndex dxccIndex = BuildDxccIndex(table);
  for (const AdifRecord& record : reading.records) {
    std::string reason;
    const int entity = EntityOfRecord(record, table, dxccIndex, reason);
    if (entity < 0) {
      Count(summary, reason);
      continue;
    }
    if (!choice.bands.empty()) {
      const AmateurBandEdges* band = BandOfRecord(record);
      if (std::find(choice.bands.begin(), choice.bands.end(), band) == choice.bands.end()) {
        Count(summary, band == nullptr ? "no BAND or FREQ of a band (--band)" : "not on the bands asked (--band)");
        continue;
      }
    }
    if (!choice.modes.empty() && !ModeMatches(record, choice.modes)) {
      Count(summary, "not in the modes asked (--mode)");
      continue;
    }
    const bool confirmed = IsYes(AdifFieldNamed(record, "QSL_RCVD")) || IsYes(AdifFieldNamed(record, "LOTW_QSL_RCVD"));
    if (!choice.confirmedOnly || confirmed)
      MarkSlot(summary.slots[static_cast<std::size_t>(entity)], record, confirmed);
    if (choice.confirmedOnly && !confirmed) {
      Count(summary, "not confirmed (--confirmed)");
      continue;
    }
    summary.worked[static_cast<std::size_t>(entity)] = true;
    ++summary.recordsUsed;
  }
  return summary;
}

std::string LogSummaryLine(const LogSummary& summary) {
  const int skipped = summary.recordsRead - summary.recordsUsed;
  std::string line = std::to_string(summary.recordsRead) + " records read, " + std::to_string(summary.recordsUsed) +
                     " used, " + std::to_string(skipped) + " skipped";
  for (std::size_t i = 0; i < summary.skipped.size(); ++i) {
    line += (i == 0 ? ": " : ", ") + std::to_string(summary.skipped[i].second) + " " + summary.skipped[i].first;
  }
  return line;
}
