#include "ui/window.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "numtext/cp437_text.h"
#include "ui/program_state.h"
#include "ui/screen.h"

namespace {

struct FrameCharacters {
  std::uint8_t topLeft, edge, topRight, side, bottomLeft, bottomRight;
};

FrameCharacters FrameStyle(int style) {
  switch (style) {
    case 0: return {32, 32, 32, 32, 32, 32};
    case 1: return {218, 196, 191, 179, 192, 217};
    case 2: return {201, 205, 187, 186, 200, 188};
    case 3: return {214, 196, 183, 186, 211, 189};
    default: return {213, 205, 184, 179, 212, 190};
  }
}

void PutCell(int row, int column, std::uint8_t character, std::uint8_t attribute) {
  CellAt(TheScreen(), row, column) = Cell{character, attribute};
}

// One frame line: the left character, width times the middle one, the right character.
void PutFrameLine(int row, int column, int width, std::uint8_t left, std::uint8_t middle, std::uint8_t right,
                  std::uint8_t attribute) {
  PutCell(row, column, left, attribute);
  for (int i = 1; i <= width; ++i) PutCell(row, column + i, middle, attribute);
  PutCell(row, column + width + 1, right, attribute);
}

// Status-line colours: bright white on red, or black on white on a monochrome display.
constexpr int kStatusForeground = 15;
constexpr int kStatusBackground = 4;
constexpr int kMonoStatusForeground = 0;
constexpr int kMonoStatusBackground = 7;

}  // namespace

void DrawFrame(int left, int top, int right, int bottom, int style, bool shadow, int foreground, int background) {
  const FrameCharacters c = FrameStyle(style);
  const int width = right - left + 1;
  const std::uint8_t frame = MakeAttribute(foreground, background);
  const std::uint8_t shade = MakeAttribute(foreground, 0);
  const auto shadowCells = [&](int row, int column, int count) {
    for (int i = 0; i < count; ++i) PutCell(row, column + i, 32, shade);
  };

  PutFrameLine(top - 1, left - 1, width, c.topLeft, c.edge, c.topRight, frame);
  for (int row = top; row <= bottom; ++row) {
    if (shadow) shadowCells(row, left - 3, 2);
    PutFrameLine(row, left - 1, width, c.side, 32, c.side, frame);
  }
  if (shadow) shadowCells(bottom + 1, left - 3, 2);
  PutFrameLine(bottom + 1, left - 1, width, c.bottomLeft, c.edge, c.bottomRight, frame);
  if (shadow) shadowCells(bottom + 2, left - 3, width + 2);
}

void DrawOuterFrame() {
  const ProgramState& s = State();
  DrawFrame(2, 2, 79, s.statusRow, 4, false, s.foregroundColour, s.backgroundColour);
}

void OpenWindow(int left, int top, int right, int bottom, bool& blink) {
  const ProgramState& s = State();
  DrawFrame(left, top, right, bottom, 4, true, s.foregroundColour, s.windowColour);
  SetWindowColours(blink);
  blink = false;
}

void OpenWindow(int left, int top, int right, int bottom) {
  bool blink = false;
  OpenWindow(left, top, right, bottom, blink);
}

void ClearWindow(int left, int top, int right, int bottom) {
  const std::uint8_t attribute = CellAt(TheScreen(), top, left).attribute;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) PutCell(row, column, 32, attribute);
}

void ClearWorkArea() { ClearWindow(2, 2, 79, 24); }

int CenteredColumn(int length) {
  // 40 - length / 2 with halves to even: twice the column is a whole number.
  const int twice = 80 - length;
  if (twice % 2 == 0) return twice / 2;
  const int lower = (twice - 1) / 2 - (twice < 0 ? 1 : 0);
  return lower % 2 == 0 ? lower : lower + 1;
}

void OpenMessageWindow(const std::string& text, bool blink) {
  constexpr int kLeft = 20, kTop = 9, kRight = 60, kBottom = 11, kTextRow = 10;
  OpenWindow(kLeft, kTop, kRight, kBottom, blink);
  CenterText(kTextRow, text);
}

void CenterText(int row, const std::string& text) {
  WriteTextAt(row, CenteredColumn(static_cast<int>(text.size())), text);
}

void ShowStatus(const std::string& text) {
  const ProgramState& s = State();
  MoveCursor(s.statusRow, 2);
  if (s.monochrome)
    SetColour(kMonoStatusForeground, kMonoStatusBackground);
  else
    SetColour(kStatusForeground, kStatusBackground);
  WriteText(std::string(kStatusWidth, ' '));
  if (text.size() <= kStatusWidth) {
    // Centred, but never left of the row's first column inside the frame.
    WriteTextAt(s.statusRow, std::max(2, CenteredColumn(static_cast<int>(text.size()))), text);
  } else {
    // Cut to the row inside the frame; the whole message goes to standard error, which the
    // terminal keeps aside and shows when the program ends.
    WriteTextAt(s.statusRow, 2, text.substr(0, kStatusWidth - 3) + "...");
    std::fprintf(stderr, "tarvolin: %s\n", DiagnosticLineText(Cp437ToUtf8(Trim(text))).c_str());
  }
  SetNormalColours();
}

void PutCellChar(int row, int column, std::uint8_t code) { CellAt(TheScreen(), row, column).character = code; }

void SetColour(int foreground, int background) { TheScreen().currentAttribute = MakeAttribute(foreground, background); }

void SetNormalColours() { SetColour(State().foregroundColour, State().backgroundColour); }

void SetWindowColours(bool blink) { SetColour(State().foregroundColour + (blink ? 16 : 0), State().windowColour); }

void MoveCursor(int row, int column) {
  Screen& screen = TheScreen();
  screen.cursorRow = row;
  screen.cursorColumn = column;
}

void WriteText(const std::string& text) {
  Screen& screen = TheScreen();
  for (char c : text) {
    PutCell(screen.cursorRow, screen.cursorColumn, static_cast<std::uint8_t>(c), screen.currentAttribute);
    ++screen.cursorColumn;
  }
}

void WriteTextAt(int row, int column, const std::string& text) {
  MoveCursor(row, column);
  WriteText(text);
}

void ShowCursor(bool visible) { TheScreen().cursorVisible = visible; }

void SetCursorBlock(bool block) { TheScreen().cursorBlock = block; }
