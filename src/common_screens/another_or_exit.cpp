#include "common_screens/another_or_exit.h"

#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/window.h"

bool AskAnotherOrExit() { return AskAnotherOrExit(State().Labels(12) + State().Labels(7), {}); }

bool AskAnotherOrExit(const std::string& status, const std::function<bool(const KeyCode&)>& otherKey) {
  ShowStatus(status);
  for (;;) {
    const KeyCode key = ReadKey();
    if (IsOrdinaryKey(key, 'A')) {
      ClearWorkArea();
      return true;
    }
    if (IsOrdinaryKey(key, kKeyEscape)) return false;
    if (otherKey && otherKey(key)) continue;
    Beep();
  }
}
