#pragma once
// The pieces of the byte stream a terminal reads that both terminal models need: the length
// of a UTF-8 character, the numbers of a control sequence, and the colours an SGR sequence
// ("\x1b[97;44m") selects.
#include <cstddef>
#include <string>
#include <vector>

// The byte length of a UTF-8 character from its first byte; 1 for a stray byte.
std::size_t Utf8Length(unsigned char lead);

// The numbers of a control sequence's body ("97;44", "38;5;196", "?1049"): each run of
// digits is one, ';' or ':' starts the next, an empty one is 0; never empty.
std::vector<int> ControlValues(const std::string& body);

// Colours as terminal colour numbers (0 black, 1 red, 4 blue, 7 light grey, 15 bright white),
// -1 the terminal's default, and reverse video.
struct CellColours {
  int foreground = -1;
  int background = -1;
  bool reverse = false;
};

// Applies the values of one SGR sequence: reset, reverse on and off, the 8 and 16 colours,
// the defaults, and the 256 colours of "38;5;n" and "48;5;n". Other values are skipped.
void ApplyGraphicRendition(const std::vector<int>& values, CellColours& colours);
