#include "ui/popup_menu.h"

#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/release_text.h"
#include "ui/window.h"

namespace {

constexpr int kMenuLeft = 21;
constexpr int kMenuRight = 58;
const std::string kNameAndRelease = " Tarvolin    " + ReleaseText();

// Item i lies on every second row from the first item's row.
int ItemRow(int row, int item) { return row + 2 * (item - 1); }

void SetHighlightColours() {
  const ProgramState& s = State();
  if (s.monochrome)
    SetColour(0, 7);
  else
    SetColour(s.windowColour, s.foregroundColour);
}

void ShowItem(std::span<const std::string> items, int item, int row, bool highlighted) {
  if (highlighted)
    SetHighlightColours();
  else
    SetWindowColours();
  CenterText(ItemRow(row, item), items[item - 1]);
}

}  // namespace

std::string ListKeysHelp() {
  return std::string(" < Esc > < Up ") + static_cast<char>(24) + " > < Dn " + static_cast<char>(25) + " > < Enter > ";
}

int PopupMenu(const std::string& title, std::span<const std::string> items, int count, int row) {
  // Never show more items than the caller handed over.
  if (count > static_cast<int>(items.size())) count = static_cast<int>(items.size());
  int current = 1;
  int previous = 1;

  ShowStatus(ListKeysHelp());
  OpenWindow(kMenuLeft, row - 1, kMenuRight, row + 2 * count);
  CenterText(row - 2, title);
  CenterText(row + 2 * count, kNameAndRelease);
  for (int item = 1; item <= count; ++item) ShowItem(items, item, row, item == current);

  while (true) {
    const KeyCode key = ReadKey();
    if (IsOrdinaryKey(key, kKeyEnter) && count >= 1) {
      ClearWorkArea();
      return current;
    }
    if (IsOrdinaryKey(key, kKeyEscape)) return 0;
    const bool up = IsExtendedKey(key, kScanUp);
    const bool down = IsExtendedKey(key, kScanDown);
    if ((!up && !down) || count < 1) {
      Beep();
      continue;
    }
    previous = current;
    if (up) current = current == 1 ? count : current - 1;
    if (down) current = current == count ? 1 : current + 1;
    ShowItem(items, previous, row, false);
    ShowItem(items, current, row, true);
  }
}
