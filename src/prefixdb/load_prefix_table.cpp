#include "prefixdb/load_prefix_table.h"

#include <sys/stat.h>

#include "files/file_names.h"
#include "prefixdb/prefix_file.h"
#include "ui/keys.h"
#include "ui/notice_lines.h"
#include "ui/os_services.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

namespace {
constexpr int kMessageRow = 16;  // and the row below it, the last of the title window
constexpr int kWindowLeft = 20;
constexpr int kWindowRight = 60;
constexpr std::size_t kMessageWidth = kWindowRight - kWindowLeft - 1;  // a blank on either side
MissingFileRecovery recoveryOfMissingFile = nullptr;

// Only a name with no file behind it is missing: one that cannot be read is reported by the
// load instead, so the recovery never copies a backup over it.
bool IsMissing(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) != 0;
}
}  // namespace

void SetMissingFileRecovery(MissingFileRecovery recovery) { recoveryOfMissingFile = recovery; }

void LoadPrefixTable(FileLayer& files) {
  if (IsMissing(ResolveFileName(kPrefixFileName)) && recoveryOfMissingFile != nullptr) {
    recoveryOfMissingFile(kPrefixFileName, true);
  }
  SetWindowColours(true);
  CenterText(kMessageRow, " Loading Data....Please Wait ");
  SetNormalColours();
  ShowScreenNow();

  std::string message;
  ReadPrefixFile(ResolveFileName(kPrefixFileName), ThePrefixTable(), message, files);
  if (message.empty()) return;
  ClearWindow(kWindowLeft, kMessageRow, kWindowRight, kMessageRow + 1);
  SetWindowColours();
  int row = kMessageRow;
  for (const std::string& line : NoticeLines(message, kMessageWidth, 2)) CenterText(row++, line);
  SetNormalColours();
  Beep();
  WaitSeconds(3);
}
