// Checks a terminal by hand: shows a framed 80 x 25 screen with every code page 437
// character and every colour, and names each key pressed. Esc twice in a row ends it.
#include <cstdio>
#include <exception>
#include <string>

#include "ui/platform/terminal_platform.h"
#include "ui/screen.h"

namespace {

void Put(Screen& screen, int row, int column, const std::string& text, std::uint8_t attribute) {
  for (unsigned char character : text) {
    Cell& cell = CellAt(screen, row, column++);
    cell.character = character;
    cell.attribute = attribute;
  }
}

void DrawFrame(Screen& screen, std::uint8_t attribute) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) CellAt(screen, row, column) = {32, attribute};
  for (int column = 2; column < kScreenColumns; ++column) {
    CellAt(screen, 1, column).character = 205;
    CellAt(screen, kScreenRows, column).character = 205;
  }
  for (int row = 2; row < kScreenRows; ++row) {
    CellAt(screen, row, 1).character = 179;
    CellAt(screen, row, kScreenColumns).character = 179;
  }
  CellAt(screen, 1, 1).character = 213;
  CellAt(screen, 1, kScreenColumns).character = 184;
  CellAt(screen, kScreenRows, 1).character = 212;
  CellAt(screen, kScreenRows, kScreenColumns).character = 190;
}

std::string Describe(const std::string& key) {
  std::string text;
  char part[8];
  for (unsigned char byte : key) {
    std::snprintf(part, sizeof part, "%d ", byte);
    text += part;
  }
  return text;
}

}  // namespace

int main() {
  try {
    TerminalPlatform platform;
    Screen screen;
    const std::uint8_t normal = MakeAttribute(15, platform.IsMonochrome() ? 0 : 1);
    DrawFrame(screen, normal);
    Put(screen, 2, 3, "Terminal check: code page 437, colours, keys. Esc twice ends.", normal);
    for (int code = 0; code < 256; ++code) {
      Cell& cell = CellAt(screen, 4 + code / 64, 3 + code % 64);
      cell.character = static_cast<std::uint8_t>(code);
    }
    for (int background = 0; background < 8; ++background)
      for (int foreground = 0; foreground < 16; ++foreground)
        Put(screen, 9 + background, 3 + foreground * 3, " X ", MakeAttribute(foreground, background));
    Put(screen, 17, 3, " blinking ", MakeAttribute(15 + 16, 4));
    screen.cursorVisible = true;
    screen.cursorRow = 20;
    screen.cursorColumn = 3;
    std::string previous;
    std::string history;
    for (;;) {
      const std::string key = platform.WaitForKey(screen);
      if (key == "\x1b" && previous == "\x1b") break;
      previous = key;
      history = Describe(key) + "| " + history;
      if (history.size() > 70) history.resize(70);
      Put(screen, 19, 3, std::string(76, ' '), normal);
      Put(screen, 19, 3, "keys: " + history, normal);
      if (key == std::string("\0\x52", 2)) screen.cursorVisible = !screen.cursorVisible;
      if (key == "b") platform.Beep();
      if (key == "p") {
        const PrintResult result = platform.PrintLine("terminal check");
        Put(screen, 21, 3, result.ok ? std::string("printed") : result.message, normal);
      }
    }
    platform.Shutdown();
    std::puts("terminal check ended");
    return 0;
  } catch (const ProgramEnd& end) {
    std::printf("terminal check ended with status %d\n", end.status);
    return end.status;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "terminal check: %s\n", error.what());
    return 1;
  }
}
