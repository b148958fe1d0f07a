#pragma once
// Code page 437, the program's 8-bit text, and Unicode: what each of the 256 characters looks
// like on the screen, the way back for typed characters, and UTF-8 for text that leaves the
// program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Unicode character that shows code page 437 code `code`. Code 0 shows as a blank,
// like on the PC screen; 255 is the no-break space. Codes 1-31 and 127 are the PC's picture
// characters (☺, ←, ⌂), so no code gives a control character.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a Unicode character, when the code page has it.
// The blank gives 32 (not 0).
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

// The UTF-8 text of a code page 437 text, each byte as the screen shows it. It holds no
// control character, whatever bytes the text held (an ESC becomes "←").
std::string Cp437ToUtf8(const std::string& text);

// A message for a diagnostic line (standard error), read as UTF-8: line ends and tabs become
// blanks; every other control character, C0 (below 32, and 127) and C1 (U+0080-U+009F, and
// the bytes 0x80-0x9F alone), and every byte that is not part of a well-formed UTF-8 character
// becomes "?", whatever text from a file, an argument or standard input it quotes. Well-formed
// characters from U+00A0 on stay as they are.
std::string DiagnosticLineText(const std::string& message);

// Text that came from the network (a DX cluster) in UTF-8: the text as it stands when all of it
// is well-formed UTF-8, else each byte read as Latin-1 (most of what is not UTF-8 is). Control
// characters are left out: C0 (below 32) but the tab and the line end, DEL and C1
// (U+0080-U+009F).
std::string NetworkTextToUtf8(std::string_view bytes);

// Whether the text, read as NetworkTextToUtf8 reads it, holds a C1 control (U+0080-U+009F).
bool HoldsC1Control(std::string_view bytes);

// A line for the printer (Printer.txt), in code page 437 as the screen shows it: a NUL becomes a
// blank, as on the screen, and every other control code (1-31 and 127, a CR, LF or form feed of
// a text included) "?"; the printer's own line end and page break are added after it.
std::string PrintableLine(const std::string& line);
