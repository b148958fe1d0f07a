#include "app/recover_missing_file.h"

#include <sys/stat.h>

#include "app/confirm_quit.h"
#include "app/create_config_file.h"
#include "files/file_copy.h"
#include "files/file_names.h"
#include "files/safe_save.h"
#include "ui/keys.h"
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
void LeadToSetup(int row) {
  OpenWindow(20, row - 3, 60, row + 7);
  CenterText(row, " You must first create a Config. file ");
  CenterText(row + 2, "You will need to know the latitude");
  CenterText(row + 3, "and longitude of your station");
  CenterText(row + 4, "as well as the formfeed code for");
  CenterText(row + 5, "your printer if you have one.");
  ShowStatus("(C)ontinue " + State().Labels(7));
  for (;;) {
    const KeyCode key = ReadKey();
    if (IsOrdinaryKey(key, 'C')) {
      ClearWorkArea();
      CreateConfigFile();
      return;
    }
    if (IsOrdinaryKey(key, kKeyEscape)) {
      AskToQuit();
    } else {
      Beep();
    }
  }
}

// Copies the backup into place; an entry already under the name (one that could not be
// read) is never overwritten.
bool RestoreFromBackup(const std::string& backup, const std::string& name, std::string& reason) {
  struct stat info {};
  if (stat(name.c_str(), &info) == 0) {
    reason = name + " exists but cannot be read";
    return false;
  }
  SaveOutcome outcome;
  CopyFileSafely(backup, name, outcome);
  reason = outcome.message;
  return outcome.saved;
}
}  // namespace

void RecoverMissingFile(const std::string& name, bool titleShown) {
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
    const std::string backup = BackupFileName(name);  // looked up afresh: it may have been put back
    const bool backupExists = FileExists(backup);
    WaitSeconds(3);

    std::string reason;
    if (backupExists && RestoreFromBackup(backup, name, reason)) {
      ClearWorkArea();
      return;
    }
    ClearWindow(24, row, 59, row + 1);
    if (backupExists) {
      // The backup is there but could not be copied: say why, and let the operator quit or retry.
      CenterText(row, " Could not restore " + name + " ");
      const std::size_t cause = reason.rfind(": ");
      const std::string because = reason.substr(cause == std::string::npos ? 0 : cause + 2);
      // Below the title only the row under the message is free; the window of its own has two.
      int causeRow = row + 1;
      for (const std::string& line : NoticeLines(because, kCauseWidth, titleShown ? 1 : 2)) CenterText(causeRow++, line);
      Beep();
      AskToQuit();
      continue;
    }
    if (name.rfind("Config", 0) == 0) {
      LeadToSetup(row);
      return;
    }
    CenterText(row, " File " + backupName + " Not Found ");
    Beep();
    AskToQuit();
  }
}
