// AddRecords: form, "Add Another?", and one sorted save at the end.
#include "screens/prefixdb/add_records.h"

#include "prefixdb/prefix_table.h"
#include "screens/prefixdb/record_editor.h"
#include "screens/prefixdb/save_prefix_table.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace {

constexpr int kWindowLeft = 23;
constexpr int kWindowTop = 9;
constexpr int kWindowRight = 60;
constexpr int kWindowBottom = 11;
constexpr int kMessageRow = 10;

const std::string kAddAnother = "Add Another? (Y)es or (N)o....";
const std::string kDatabaseFull = "Database Full: 450 Records";
const std::string kAnyKey = " Press Any Key ";

void ShowInWindow(const std::string& text) {
  // Clears away what the form or an earlier message left before the small window opens.
  ClearWorkArea();
  OpenWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
  CenterText(kMessageRow, text);
}

bool AskAddAnother() {
  ShowInWindow(kAddAnother);
  return ReadYesOrNo();
}

// The table cannot take another record: the operator is told and reads it before going on.
void ShowDatabaseFull() {
  ShowInWindow(kDatabaseFull);
  ShowStatus(kAnyKey);
  ReadKey();
  ClearWorkArea();
}

void SaveWhenAdded(int start) {
  // The count has grown only if a form was stored: from 120 records, two additions give 122 and a
  // save, while Esc in the first form leaves 120 and nothing is written.
  if (ThePrefixTable().recordCount <= start) return;
  bool sortRequested = true;
  SavePrefixTable(sortRequested);
}

}  // namespace

void AddRecords() {
  PrefixTable& table = ThePrefixTable();
  const int start = table.recordCount;
  while (true) {
    // Tested before each form, so no entry is typed that has no room. Records added before the
    // table filled up are still saved.
    if (table.recordCount >= kMaxPrefixRecords) {
      ShowDatabaseFull();
      SaveWhenAdded(start);
      return;
    }
    // Records are numbered from 1, so the first free one is just past the count: 121 after 120.
    const int q = table.recordCount + 1;
    if (EditRecord(true, q) != RecordEditEnd::Stored) {
      ShowCursor(false);
      SaveWhenAdded(start);
      return;
    }
    // The count is raised only after the form was stored, so a form that was left adds no record.
    // SaveWhenAdded relies on this.
    table.recordCount = static_cast<std::int16_t>(q);
    table.records(q).recordNumber = static_cast<std::int16_t>(q);
    if (!AskAddAnother()) {
      // One save covers the whole run of additions, and each way out of the loop goes through
      // SaveWhenAdded.
      SaveWhenAdded(start);
      return;
    }
  }
}
