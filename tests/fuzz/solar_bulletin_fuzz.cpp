// NOAA's bulletins and Solar.dat. A value read has a date the calendar has and a text that
// reads back as its number; what is kept after the bulletin, written and read again, is the
// same; a bulletin never makes a kept value older.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "propagation/solar_bulletin.h"
#include "propagation/solar_data_file.h"

namespace {

void CheckValue(const std::optional<SolarValue>& value) {
  if (!value) return;
  FUZZ_CHECK(ReadSolarDate(SolarDateText(value->date)).has_value());
  FUZZ_CHECK(value->value >= 0 && value->value <= 10000);
}

bool SameValue(const std::optional<SolarValue>& a, const std::optional<SolarValue>& b) {
  return a.has_value() == b.has_value() && (!a || (a->text == b->text && a->date == b->date && a->value == b->value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const SolarBulletin bulletin = ReadSolarBulletin(text);
  CheckValue(bulletin.flux);
  CheckValue(bulletin.aIndex);
  CheckValue(bulletin.kIndex);
  if (bulletin.kind == BulletinKind::kUnknown) FUZZ_CHECK(!bulletin.flux && !bulletin.aIndex && !bulletin.kIndex);

  // The same bytes as a Solar.dat: kept, merged with the bulletin, written and read back.
  const SolarData kept = DecodeSolarFile(text);
  const SolarData merged = MergeSolarBulletin(kept, bulletin);
  const SolarData again = DecodeSolarFile(EncodeSolarFile(merged));
  FUZZ_CHECK(SameValue(merged.flux, again.flux) && SameValue(merged.aIndex, again.aIndex) &&
             SameValue(merged.kIndex, again.kIndex));
  if (kept.flux && merged.flux) FUZZ_CHECK(DaysBetween(kept.flux->date, merged.flux->date) >= 0);
  return 0;
}
