#pragma once
// The 80 x 25 text screen as a plain grid of cells; every drawing operation writes here,
// and the platform layer copies it to the terminal.
#include <array>
#include <cstdint>
#include <string>

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// One screen cell: a code page 437 character and its attribute
// (background mod 8) * 16 + foreground mod 16, plus 128 for blink.
struct Cell {
  std::uint8_t character = 32;
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells{};  // [row - 1][column - 1]
  int cursorRow = 1;                                                  // 1-based
  int cursorColumn = 1;                                               // 1-based
  std::uint8_t currentAttribute = 0x07;
  bool cursorVisible = false;
  bool cursorBlock = false;  // a block (typing inserts) rather than an underline
};

// The one screen of the program.
Screen& TheScreen();

// Cell at a 1-based row and column; positions outside the screen give a scratch cell
// so that a stray write never lands outside the grid.
Cell& CellAt(Screen& screen, int row, int column);
// How many times CellAt was asked for a position outside the screen since the program started;
// each one is a drawing fault, so the whole-program tests check that it stays the same.
std::uint64_t OffScreenCellCount();

// Attribute byte of a colour pair: foreground 16-31 blinks, only the low 3 bits of the background count.
std::uint8_t MakeAttribute(int foreground, int background);

// The characters of one screen row (columns 1-80) as raw code page 437 bytes.
std::string RowText(const Screen& screen, int row);
