/*
 * Puts up a wait notice, has the prefix file read into the shared table and is done if the reader
 * leaves its message empty; otherwise that message takes the notice's place for three seconds.
 */
#include "screens/prefixdb/load_prefix_table.h"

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
}  // namespace

void LoadPrefixTable(FileLayer& files) {
  SetWindowColours(true);
  CenterText(kMessageRow, " Loading Data....Please Wait ");
  SetNormalColours();
  // The notice has to be on screen before the read begins.
  ShowScreenNow();

  std::string message;
  ReadPrefixFile(ResolveFileName(kPrefixFileName), ThePrefixTable(), message, files);
  if (message.empty()) return;
  // Clears both rows, since a shorter message would leave ends of the notice standing.
  ClearWindow(kWindowLeft, kMessageRow, kWindowRight, kMessageRow + 1);
  SetWindowColours();
  int row = kMessageRow;
  for (const std::string& line : NoticeLines(message, kMessageWidth, 2)) CenterText(row++, line);
  SetNormalColours();
  Beep();
  WaitSeconds(3);
}
