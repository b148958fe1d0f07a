/*
 * Alternates the record browser and the editor until the browser gives no record or the editor
 * ends with anything but ContinueSearch.
 */
#include "screens/prefixdb/select_record.h"

#include <optional>

#include "screens/prefixdb/record_browser.h"
#include "screens/prefixdb/record_editor.h"

void RunSelectRecord() {
  for (;;) {
    const std::optional<int> picked = BrowseRecords();
    if (!picked) return;
    if (EditRecord(false, *picked) != RecordEditEnd::ContinueSearch) return;
  }
}
