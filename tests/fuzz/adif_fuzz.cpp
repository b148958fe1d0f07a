// ADIF logs. Every record read or skipped is counted once, each field's value lies inside the
// text, the records come in the order of the text, and the summary against a small country
// file counts every record as used or skipped.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "logbook/adif_reader.h"
#include "logbook/worked_entities.h"

namespace {

const CallTable& SmallTable() {
  static const CallTable table = [] {
    CallTable built;
    std::vector<std::string> warnings;
    BuildCallTable(
        "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,JE;\n"
        "Italy:                    15:  28:  EU:   42.82:   -12.58:    -1.0:  I:\n    I;\n"
        "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n    IT9;\n",
        built, warnings);
    return built;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const AdifReading reading = ReadAdif(text);
  std::size_t previous = 0;
  for (const AdifRecord& record : reading.records) {
    FUZZ_CHECK(record.offset >= previous && record.offset < text.size());
    previous = record.offset;
    for (const AdifField& field : record.fields) {
      FUZZ_CHECK(field.name.data() >= text.data() &&
                 field.name.data() + field.name.size() <= text.data() + text.size());
      FUZZ_CHECK(field.value.data() >= text.data() &&
                 field.value.data() + field.value.size() <= text.data() + text.size());
      FUZZ_CHECK(!field.name.empty());
    }
  }
  for (const AdifSkippedRecord& skipped : reading.skipped) FUZZ_CHECK(!skipped.reason.empty());
  for (const bool confirmed : {false, true}) {
    LogChoice choice;
    choice.confirmedOnly = confirmed;
    if (confirmed) choice.bands = {BandNamed("20m")};
    const LogSummary summary = SummariseLog(reading, SmallTable(), choice);
    int skipped = 0;
    for (const auto& [reason, count] : summary.skipped) skipped += count;
    FUZZ_CHECK(summary.recordsRead == static_cast<int>(reading.records.size() + reading.skipped.size()));
    FUZZ_CHECK(summary.recordsUsed + skipped == summary.recordsRead);
    FUZZ_CHECK(summary.worked.size() == SmallTable().entities.size());
  }
  return 0;
}
