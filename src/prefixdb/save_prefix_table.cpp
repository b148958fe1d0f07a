#include "prefixdb/save_prefix_table.h"

#include "files/file_names.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_file.h"
#include "prefixdb/sort_prefix_table.h"
#include "ui/failure_notice.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

void SavePrefixTable(bool& sortRequested) {
  ClearWorkArea();
  OpenWindow(20, 9, 60, 11);
  if (sortRequested) SortPrefixTable();
  sortRequested = false;
  SetWindowColours(true);
  CenterText(10, " Updating Data File... ");
  SetNormalColours();
  ShowScreenNow();

  const PrefixTable& table = ThePrefixTable();
  SaveOutcome outcome;
  if (!table.saveRefusal.empty()) {
    // Replacing a file that was not loaded whole would lose the records that were not read.
    outcome.message = std::string("Could not save ") + kPrefixFileName + ": " + table.saveRefusal;
  } else {
    std::string bytes;
    EncodePrefixFile(table, bytes);
    SaveFileSafely(ResolveFileName(kPrefixFileName), BackupFileName(kPrefixFileName), bytes,
                   BackupRule::kPreviousFile, outcome);
  }
  ClearWorkArea();
  if (!outcome.saved) ShowFileFailure(outcome.message);
}
