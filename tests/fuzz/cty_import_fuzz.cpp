// The country-file converter on any text: at most 450 entries, each with a prefix, a zone of
// 0-99 and a place on the globe, sorted and numbered with 80-character display lines, and the
// table it makes survives a save and a load unchanged. A call sign made of an entry's prefix and
// "1ABC", looked up in the same text as the prefix search does, gives entries of the table, in
// table order, and at least one; so does any line of the text, or none.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "prefixdb/call_sign_entries.h"
#include "prefixdb/cty_import.h"
#include "prefixdb/prefix_file.h"
#include "prefixdb/prefix_sort.h"
#include "ui/field_editor.h"

namespace {
// Entries of the table, each once, in table order.
bool InTableOrder(const std::vector<int>& entries, const PrefixTable& table) {
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (entries[k] < 1 || entries[k] > table.recordCount || (k > 0 && entries[k] <= entries[k - 1])) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static PrefixTable table;  // large: kept out of the stack
  static PrefixTable reread;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> warnings;
  ImportCtyText(text, table, warnings);

  FUZZ_CHECK(table.recordCount >= 0 && table.recordCount <= kMaxPrefixRecords);
  for (int i = 1; i <= table.recordCount; ++i) {
    const PrefixRecord& record = table.records(i);
    FUZZ_CHECK(record.recordNumber == i);
    FUZZ_CHECK(record.prefix.size() == kPrefixWidth && record.prefix[0] != ' ');
    FUZZ_CHECK(record.country.size() == kCountryWidth && record.continent.size() == kContinentWidth);
    FUZZ_CHECK(record.zone >= 0 && record.zone <= 99);
    FUZZ_CHECK(std::fabs(record.latitude) <= 90 && std::fabs(record.longitude) <= 180);
    FUZZ_CHECK(table.DisplayLines(i).size() == kDisplayLineWidth);
    if (i > 1) FUZZ_CHECK(!PrefixAfter(table.records(i - 1), record));
  }

  std::string bytes;
  EncodePrefixFile(table, bytes);
  PrefixFileReport report;
  DecodePrefixFile(bytes, reread, report);
  FUZZ_CHECK(reread.recordCount == table.recordCount && report.droppedBytes == 0);
  for (int i = 1; i <= table.recordCount; ++i) {
    FUZZ_CHECK(reread.records(i).prefix == table.records(i).prefix);
    FUZZ_CHECK(reread.records(i).latitude == table.records(i).latitude);
    FUZZ_CHECK(reread.DisplayLines(i) == table.DisplayLines(i));
  }

  CallTable calls;
  BuildCallTable(text, calls, warnings);
  for (int i = 1; i <= table.recordCount && i <= 20; ++i) {
    const std::string call = Trim(table.records(i).prefix) + "1ABC";
    const std::vector<int> entries = EntriesForCall(table, calls, call);
    FUZZ_CHECK(!entries.empty() && InTableOrder(entries, table));
  }
  for (std::size_t start = 0; start < text.size() && start < 2000;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    FUZZ_CHECK(
        InTableOrder(EntriesForCall(table, calls, text.substr(start, std::min<std::size_t>(end - start, 12))), table));
    start = end + 1;
  }
  return 0;
}
