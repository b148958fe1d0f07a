#pragma once
// A number typed into the field editor, asked again until it is acceptable.
#include <functional>
#include <string>

// The characters a number field takes.
inline constexpr const char* kNumberCharacters = "-.1234567890";

// Asks with the prompt in a field of `width` characters of kNumberCharacters. The typed text's
// numeric value (its leading number, 0 when it has none: a lone "-" or "." is 0) must satisfy
// `accepted`; otherwise it beeps and asks again with a fresh field. Returns true with value and
// text (as typed) set, or false after Esc (escapeFlag true, value and text unchanged).
bool EnterNumber(const std::string& prompt, int width, const std::function<bool(double)>& accepted, double& value,
                 std::string& text);
bool EnterNumber(const std::string& prompt, int width, const std::function<bool(double)>& accepted, double& value);

// A whole number first ... last asked for as EnterNumber does (a beep and a fresh field for a
// value outside the limits); the accepted value is rounded to a whole number, halves to even.
// False after Esc (escapeFlag true, number unchanged).
bool EnterWholeNumber(const std::string& prompt, int width, int first, int last, int& number);
