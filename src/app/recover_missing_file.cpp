#include "app/recover_missing_file.h"

#include <sys/stat.h>

#include <cstdint>

#include "app/confirm_quit.h"
#include "app/create_config_file.h"
#include "files/file_exists.h"
#include "files/file_names.h"
#include "files/safe_save.h"
#include "prefixdb/prefix_file.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/notice_lines.h"
#include "ui/os_services.h"
#include "ui/program_state.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace {
constexpr int kRowInTitle = 16;
constexpr int kRowAlone = 10;
constexpr std::size_t kCauseWidth = 36;  // columns 24 to 59, inside either window

// The quit question; when the operator answers N, the status line shows again what it showed
// before the question.
void AskToQuit() {
  const int row = State().statusRow;
  const auto statusBefore = TheScreen().cells.at(static_cast<std::size_t>(row - 1));
  ConfirmQuit();
  TheScreen().cells.at(static_cast<std::size_t>(row - 1)) = statusBefore;
}

// Step 7 for the configuration: explain, then the set-up dialog or the quit question.
SetupEnd LeadToSetup(int row) {
  OpenWindow(20, row - 3, 60, row + 7);
  CenterText(row, " You must first create a Config. file ");
  CenterText(row + 2, "You will need to know the latitude");
  CenterText(row + 3, "and longitude of your station");
  CenterText(row + 4, "as well as the formfeed code for");
  CenterText(row + 5, "your printer if you have one.");
  ShowStatus("(C)ontinue " + kExitLabel);
  // Esc asks to quit; after N the question stands again.
  while (!ReadAnswer<bool>({{OrdinaryKey('C'), true}, {OrdinaryKey(kKeyEscape), false}})) AskToQuit();
  ClearWorkArea();
  return CreateConfigFile();
}

// The length of a file, 0 when it cannot be looked at.
std::uint64_t LengthOf(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

bool IsPrefixFile(const std::string& name) { return name == kPrefixFileName; }

// Only a name with no file behind it is missing.
bool IsMissing(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) != 0;
}

// Copies the backup into place, only its whole records with wholeRecords (the database); an
// entry already under the name (one that could not be read) is never overwritten.
bool RestoreFromBackup(const std::string& backup, const std::string& name, bool wholeRecords, std::string& reason) {
  struct stat info {};
  if (stat(name.c_str(), &info) == 0) {
    reason = BaseNameOf(name) + " exists but cannot be read";
    return false;
  }
  const std::uint64_t length = LengthOf(backup);
  const std::uint64_t limit = wholeRecords ? length - length % kPrefixRecordBytes : kWholeFile;
  SaveOutcome outcome;
  CopyFileSafely(backup, name, outcome, SystemFileLayer(), CopyLimits{limit});
  reason = outcome.message;
  return outcome.saved;
}

// Says how many records the restored database holds, and that the bytes after the last whole
// record of the backup were left out, for three seconds.
void ShowRestoredRecords(int row, const std::string& backup, std::uint64_t backupLength, const std::string& name) {
  const std::uint64_t restored = LengthOf(name);
  const std::uint64_t records = restored / kPrefixRecordBytes;
  ClearWindow(24, row, 59, row + 1);
  CenterText(
      row, " " + std::to_string(records) + (records == 1 ? " Record" : " Records") + " Restored from " + backup + " ");
  if (backupLength > restored) {
    CenterText(row + 1, " Part Record of " + std::to_string(backupLength - restored) + " Bytes Dropped ");
    Beep();
  }
  WaitSeconds(3);
}
}  // namespace

bool RecoverMissingFile(const std::string& name, bool titleShown) {
  const int row = titleShown ? kRowInTitle : kRowAlone;
  const std::string backupName = BackupName(name, "BAK");
  for (;;) {
    if (!titleShown) {
      // Nothing of an earlier screen (a question of the set-up dialog left with Esc) stays around the window.
      ClearWorkArea();
      OpenWindow(23, 9, 60, 12);
    }
    Beep();
    CenterText(row, " File " + name + " Not Found ");
    CenterText(row + 1, " Trying Backup... ");
    // Looked up afresh: it may have been put back. A link left without its file is restored
    // through, from the backup beside the file it leads to, where the saves keep it.
    const SaveTarget target = SaveTargetOf(name);
    const bool backupExists = FileExists(target.backup);
    WaitSeconds(3);

    std::string reason;
    const std::uint64_t backupLength = LengthOf(target.backup);
    if (backupExists && RestoreFromBackup(target.backup, target.file, IsPrefixFile(name), reason)) {
      if (IsPrefixFile(name)) ShowRestoredRecords(row, BaseNameOf(target.backup), backupLength, target.file);
      ClearWorkArea();
      return true;
    }
    ClearWindow(24, row, 59, row + 1);
    if (backupExists) {
      // The backup is there but could not be copied: say why, and let the operator quit or retry.
      CenterText(row, " Could not restore " + name + " ");
      const std::size_t cause = reason.rfind(": ");
      const std::string because = reason.substr(cause == std::string::npos ? 0 : cause + 2);
      // Below the title only the row under the message is free; the window of its own has two.
      int causeRow = row + 1;
      for (const std::string& line : NoticeLines(because, kCauseWidth, titleShown ? 1 : 2))
        CenterText(causeRow++, line);
      Beep();
      AskToQuit();
      continue;
    }
    if (name.rfind("Config", 0) == 0) return LeadToSetup(row) != SetupEnd::Left;
    CenterText(row, " File " + backupName + " Not Found ");
    Beep();
    AskToQuit();
  }
}

void RecoverMissingPrefixFile() {
  if (IsMissing(ResolveFileName(kPrefixFileName))) static_cast<void>(RecoverMissingFile(kPrefixFileName, true));
}
