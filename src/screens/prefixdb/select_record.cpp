#include "screens/prefixdb/select_record.h"

#include "screens/prefixdb/record_browser.h"
#include "screens/prefixdb/record_editor.h"
#include "ui/program_state.h"

void RunSelectRecord() {
  bool continueSearch = false;
  do {
    int picked = 0;
    BrowseRecords(picked);
    if (State().escapeFlag) return;
    bool addMode = false;
    EditRecord(addMode, picked, continueSearch);
  } while (continueSearch);
}
