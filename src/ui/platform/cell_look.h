#pragma once
// How a screen attribute (background * 16 + foreground, plus 128 for blink) looks on a
// terminal with a given number of colours.
#include <cstdint>

struct CellLook {
  int foreground = -1;  // curses colour number; -1 when the terminal has no colours
  int background = -1;  // curses colour number 0-7; -1 when the terminal has no colours
  bool bold = false;    // bright foreground on an 8-colour terminal, or on a colourless one
  bool blink = false;
  bool reverse = false;  // colourless terminal: a non-black background shows inverted
  bool operator==(const CellLook&) const = default;
};

// terminalColours: the colours the terminal offers (COLORS), or 0 when colours are not used.
// Below 8 the look is built from reverse and bold; from 16 up bright foregrounds are the
// colours 8-15; in between they are the base colour in bold.
CellLook LookOfAttribute(std::uint8_t attribute, int terminalColours);

// True when the program should use its monochrome scheme: the terminal has fewer than
// 8 colours, or NO_COLOR is set to a non-empty text (noColor is its value or null).
bool IsMonochromeTerminal(bool hasColours, int colours, const char* noColor);
