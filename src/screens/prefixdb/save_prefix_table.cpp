#include "screens/prefixdb/save_prefix_table.h"

#include <cerrno>

#include "files/file_names.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_file.h"
#include "screens/prefixdb/sort_prefix_table.h"
#include "ui/failure_notice.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

namespace {
// Why the table must not replace the file now: it was not loaded whole, or the file is no
// longer the one it was read from (another program wrote it). Empty when saving is safe. A
// file that has gone is no reason: the save puts the table back in its place.
std::string ReasonNotToSave(const PrefixTable& table, const std::string& file) {
  if (!table.saveRefusal.empty()) return table.saveRefusal;
  if (!table.loadedFile.known) return "";
  FileIdentity current;
  if (!CurrentIdentity(file, current)) return errno == ENOENT ? "" : "it cannot be looked at";
  return SameIdentity(current, table.loadedFile) ? "" : "it was changed by another program";
}
}  // namespace

void SavePrefixTable(bool& sortRequested, FileLayer& files) {
  ClearWorkArea();
  OpenWindow(20, 9, 60, 11);
  if (sortRequested) SortPrefixTable();
  sortRequested = false;
  SetWindowColours(true);
  CenterText(10, " Updating Data File... ");
  SetNormalColours();
  ShowScreenNow();

  PrefixTable& table = ThePrefixTable();
  const SaveTarget target = SaveTargetOf(ResolveFileName(kPrefixFileName));
  SaveOutcome outcome;
  const std::string reason = ReasonNotToSave(table, target.file);
  if (!reason.empty()) {
    // Replacing a file that was not loaded whole, or that another program wrote, would lose records.
    outcome.message = std::string("Could not save ") + kPrefixFileName + ": " + reason;
  } else {
    std::string bytes;
    EncodePrefixFile(table, bytes);
    SaveFileSafely(target.file, target.backup, bytes, BackupRule::kPreviousFile, outcome, files);
    if (outcome.saved && table.loadedFile.known && !CurrentIdentity(target.file, table.loadedFile)) {
      table.loadedFile = FileIdentity{};
    }
  }
  table.unsavedChanges = !outcome.saved;
  ClearWorkArea();
  if (!outcome.saved) ShowFileFailure(outcome.message);
}
