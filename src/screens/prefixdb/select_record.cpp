#include "screens/prefixdb/select_record.h"

#include <optional>

#include "screens/prefixdb/record_browser.h"
#include "screens/prefixdb/record_editor.h"
#include "ui/program_state.h"

void RunSelectRecord() {
  bool continueSearch = false;
  do {
    const std::optional<int> browsed = BrowseRecords();
    State().escapeFlag = !browsed.has_value();
    if (!browsed) return;
    int picked = *browsed;
    bool addMode = false;
    EditRecord(addMode, picked, continueSearch);
  } while (continueSearch);
}
