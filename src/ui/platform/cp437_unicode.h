#pragma once
// Code page 437 and Unicode: what each of the 256 screen characters looks like on a
// UTF-8 terminal, and the way back for typed characters.
#include <cstdint>
#include <optional>

// The Unicode character that shows code page 437 code `code`. Code 0 shows as a blank,
// like on the PC screen; 255 is the no-break space.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code page 437 code of a Unicode character, when the code page has it.
// The blank gives 32 (not 0).
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);
