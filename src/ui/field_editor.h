#pragma once
// The one-line entry field in a pop-up window (and, for its callers, the blank trimming of base).
#include <optional>
#include <string>

#include "base/text.h"

// Reads a value of at most width characters: after Enter a non-empty value every character of
// which occurs in allowed; nothing after Esc. The work area is cleared in both cases. The field
// may start holding `offered` (cut to the width): Enter accepts it, Backspace erases it a
// character at a time, and a character typed first replaces it whole.
std::optional<std::string> FieldEditor(const std::string& prompt, const std::string& allowed, int width,
                                       const std::string& offered = "");
