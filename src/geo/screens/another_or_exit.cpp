#include "geo/screens/another_or_exit.h"

#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/window.h"

bool AskAnotherOrExit() {
  ShowStatus(State().Labels(12) + State().Labels(7));
  for (;;) {
    const KeyCode key = ReadKey();
    if (IsOrdinaryKey(key, 'A')) {
      ClearWorkArea();
      return true;
    }
    if (IsOrdinaryKey(key, kKeyEscape)) return false;
    Beep();
  }
}
