/*
 * Reads one of two keys as a bool: A clears the work area for the next round, Esc leaves the
 * result on view.
 */
#include "screens/common/another_or_exit.h"

#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/window.h"

bool AskAnotherOrExit() {
  ShowStatus(kAnotherLabel + kExitLabel);
  const bool another = ReadAnswer<bool>({{OrdinaryKey('A'), true}, {OrdinaryKey(kKeyEscape), false}});
  if (another) ClearWorkArea();
  return another;
}
