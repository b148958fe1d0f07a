#pragma once
// Small text helpers every layer uses: blank trimming and ASCII letter case.
#include <string>
#include <string_view>

// The text without leading and trailing blanks (character 32 only).
std::string Trim(const std::string& text);

// The text with a ... z turned into A ... Z.
std::string UpperCaseText(std::string_view text);

// Whether two texts are the same without regard to letter case.
bool SameIgnoringCase(std::string_view a, std::string_view b);
