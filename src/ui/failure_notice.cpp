#include "ui/failure_notice.h"

#include "ui/keys.h"
#include "ui/window.h"

namespace {
constexpr int kLeft = 10;
constexpr int kRight = 70;
constexpr std::size_t kWidth = kRight - kLeft - 1;  // a blank on either side
constexpr const char* kGoOn = " Press any key to go on ";
}  // namespace

void ShowFileFailure(const std::string& message) {
  ClearWorkArea();
  OpenWindow(kLeft, 9, kRight, 11);
  CenterText(10, message.substr(0, kWidth));
  ShowStatus(kGoOn);
  Beep();
  ReadKey();
  ClearWorkArea();
}
