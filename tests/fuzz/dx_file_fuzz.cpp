// "Dx.dat" as it is read at start-up: any bytes load as whole records (at most 450), every
// record formats to an 80-character display line, a loaded line shows "---" for each damaged
// zone and coordinate, and the table saved and read back is the same table, numbered 1, 2,
// 3, ...; sorting keeps every record and leaves them in order.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "geo/place_on_globe.h"
#include "prefixdb/display_line.h"
#include "prefixdb/prefix_file.h"
#include "prefixdb/prefix_sort.h"
#include "prefixdb/record_field_value.h"

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool SameRecord(const PrefixRecord& a, const PrefixRecord& b) {
  return a.prefix == b.prefix && a.zone == b.zone && a.country == b.country && a.continent == b.continent &&
         SameBits(a.latitude, b.latitude) && SameBits(a.longitude, b.longitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PrefixTable loaded;  // large: kept out of the stack
  static PrefixTable reread;
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  PrefixFileReport report;
  DecodePrefixFile(bytes, loaded, report);
  const std::size_t whole = size / kPrefixRecordBytes;
  FUZZ_CHECK(loaded.recordCount == static_cast<int>(whole < kMaxPrefixRecords ? whole : kMaxPrefixRecords));
  FUZZ_CHECK(report.truncated == (whole > kMaxPrefixRecords));
  FUZZ_CHECK(report.droppedBytes == static_cast<int>(size % kPrefixRecordBytes));

  std::string line;
  for (int i = 1; i <= loaded.recordCount; ++i) {
    const std::string& shown = loaded.DisplayLines(i);
    const PrefixRecord& record = loaded.records(i);
    FUZZ_CHECK(shown.size() == kDisplayLineWidth);
    FUZZ_CHECK(IsZoneInField(record.zone) || shown.compare(52, 6, "\xB3  ---") == 0);
    FUZZ_CHECK(IsLatitudeOnGlobe(record.latitude) || shown.compare(58, 10, "\xB3      ---") == 0);
    FUZZ_CHECK(IsLongitudeOnGlobe(record.longitude) || shown.compare(68, 12, "\xB3       ---\xB3") == 0);
    FormatDisplayLine(loaded.records(i), line);
    FUZZ_CHECK(line.size() == kDisplayLineWidth);
  }

  std::string saved;
  EncodePrefixFile(loaded, saved);
  FUZZ_CHECK(saved.size() == static_cast<std::size_t>(loaded.recordCount) * kPrefixRecordBytes);
  DecodePrefixFile(saved, reread, report);
  FUZZ_CHECK(reread.recordCount == loaded.recordCount);
  for (int i = 1; i <= loaded.recordCount; ++i) {
    FUZZ_CHECK(reread.records(i).recordNumber == i);
    FUZZ_CHECK(SameRecord(reread.records(i), loaded.records(i)));
    FUZZ_CHECK(reread.DisplayLines(i) == loaded.DisplayLines(i));
  }

  SortPrefixEntries(reread);
  FUZZ_CHECK(reread.recordCount == loaded.recordCount);
  for (int i = 1; i <= reread.recordCount; ++i) {
    FUZZ_CHECK(reread.records(i).recordNumber == i);
    if (i > 1) FUZZ_CHECK(!PrefixAfter(reread.records(i - 1), reread.records(i)));
  }
  return 0;
}
