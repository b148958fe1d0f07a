#pragma once
// The one-line entry field in a pop-up window (and, for its callers, the blank trimming of base).
#include <string>

#include "base/text.h"

// Reads a value of at most width characters. On return either value is non-empty and every
// character of it occurs in allowed (escapeFlag false), or value is empty after Esc
// (escapeFlag true). The work area is cleared in both cases.
void FieldEditor(const std::string& prompt, std::string& value, const std::string& allowed, int width);

// The same with the field holding `offered` at the start (cut to the width): Enter accepts it,
// Backspace erases it a character at a time, and a character typed first replaces it whole.
void FieldEditorOffering(const std::string& prompt, std::string& value, const std::string& allowed, int width,
                         const std::string& offered);
