#pragma once
// How a code page 437 character is shown on a terminal without UTF-8: box drawing and a
// few symbols through the terminal's line-drawing set, everything else as a look-alike ASCII
// character.
#include <cstdint>

// The line-drawing symbols every curses offers; the terminal layer turns them into ACS_*.
// Double lines have no symbols of their own and use the single ones.
enum class LineSymbol {
  None,
  UpperLeft,
  UpperRight,
  LowerLeft,
  LowerRight,
  Horizontal,
  Vertical,
  TeeRight,  // ├: vertical line with a branch to the right
  TeeLeft,   // ┤
  TeeDown,   // ┬
  TeeUp,     // ┴
  Cross,
  LightShade,
  MediumShade,
  FullBlock,
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  Diamond,
  Bullet,
  Degree,
  PlusMinus,
  LessEqual,
  GreaterEqual,
  Pi,
  Pound,
};

struct NarrowGlyph {
  LineSymbol symbol = LineSymbol::None;  // preferred when not None
  char ascii = ' ';                      // printable ASCII (32-126); used without a symbol
};

NarrowGlyph Cp437NarrowGlyph(std::uint8_t code);
