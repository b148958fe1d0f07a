#pragma once
// Which key a terminal meant: by the sequence it sent after Esc (xterm, vt220, rxvt and the
// Linux console), by the key code ncurses made of it, or by the terminfo name ncurses gives
// a key it has no code for.
#include <string>

#include "ui/platform/extended_key_codes.h"

// The bytes after Esc, from "[" or "O" to the final byte: "[A", "[1;5A", "[15~", "OP", "[[A".
// A sequence of no key the decoder knows gives NamedKey::kOther.
DecodedKey KeyOfSequence(const std::string& sequence);

// An ncurses KEY_ code; kNone for what is not a key press (resize, mouse).
DecodedKey KeyOfCursesCode(int code);

// The capability name of an ncurses key code beyond KEY_MAX ("kUP5", "kDC3", "kpADD").
DecodedKey KeyOfCursesName(const std::string& name);
