#pragma once
// Small text helpers every layer uses: blank trimming, ASCII letter case and quoting a bad input.
#include <cstddef>
#include <string>
#include <string_view>

// The text without leading and trailing blanks (character 32 only).
std::string Trim(const std::string& text);

// The text with a ... z turned into A ... Z.
std::string UpperCaseText(std::string_view text);

// Whether two texts are the same without regard to letter case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The most of an input a message quotes.
inline constexpr std::size_t kQuotedInputLimit = 40;

// A text for a message: whole up to `limit` bytes; a longer one is cut there (before a UTF-8
// sequence it would split) and ends in "...", so that a 64 MiB line never becomes a 64 MB message.
std::string InputExcerpt(std::string_view text, std::size_t limit = kQuotedInputLimit);

// The excerpt in double quotes; a cut one is followed by its whole length: "VP9(4{bad..." (123456 bytes).
std::string QuotedInput(std::string_view text);
