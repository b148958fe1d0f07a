#include "ui/failure_notice.h"

#include "ui/keys.h"
#include "ui/notice_lines.h"
#include "ui/window.h"

namespace {
constexpr int kLeft = 10;
constexpr int kRight = 70;
constexpr int kTop = 9;
constexpr int kFirstRow = 10;
constexpr std::size_t kWidth = kRight - kLeft - 1;  // a blank on either side
constexpr const char* kGoOn = " Press any key to go on ";
}  // namespace

void ShowFileFailure(const std::string& message) {
  const std::vector<std::string> lines = NoticeLines(message, kWidth, 2);
  ClearWorkArea();
  OpenWindow(kLeft, kTop, kRight, kFirstRow + static_cast<int>(lines.size()));
  int row = kFirstRow;
  for (const std::string& line : lines) CenterText(row++, line);
  ShowStatus(kGoOn);
  Beep();
  ReadKey();
  ClearWorkArea();
}
