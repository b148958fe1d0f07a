#include "ui/screen.h"

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

namespace {
// Writes outside the screen over the whole run, for the checks of the monkey test. Not a member
// of Screen: screens are copied and reset, the count must not be.
std::uint64_t offScreenCells = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
}  // namespace

Cell& CellAt(Screen& screen, int row, int column) {
  static Cell scratch;
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) {
    ++offScreenCells;
    scratch = Cell{};
    return scratch;
  }
  return screen.cells[row - 1][column - 1];
}

std::uint64_t OffScreenCellCount() { return offScreenCells; }

std::uint8_t MakeAttribute(int foreground, int background) {
  const bool blink = foreground >= 16 && foreground <= 31;
  const int fg = ((foreground % 16) + 16) % 16;
  const int bg = ((background % 8) + 8) % 8;
  return static_cast<std::uint8_t>(bg * 16 + fg + (blink ? 128 : 0));
}

std::string RowText(const Screen& screen, int row) {
  std::string text;
  if (row < 1 || row > kScreenRows) return text;
  for (const Cell& cell : screen.cells[row - 1]) text.push_back(static_cast<char>(cell.character));
  return text;
}
