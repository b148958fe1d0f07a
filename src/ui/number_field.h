#pragma once
// A number typed into the field editor, asked again until it is acceptable.
#include <functional>
#include <optional>
#include <string>

// The characters a number field takes.
inline constexpr const char* kNumberCharacters = "-.1234567890";

// A number as accepted: its numeric value and the text as typed.
struct TypedNumber {
  double value = 0;
  std::string text;
};

// Asks with the prompt in a field of `width` characters of kNumberCharacters. The typed text's
// numeric value (its leading number, 0 when it has none: a lone "-" or "." is 0) must satisfy
// `accepted`; otherwise it beeps and asks again with a fresh field. Gives the accepted number,
// or nothing after Esc.
std::optional<TypedNumber> EnterTypedNumber(const std::string& prompt, int width,
                                            const std::function<bool(double)>& accepted);
// The same, giving only the value.
std::optional<double> EnterNumber(const std::string& prompt, int width, const std::function<bool(double)>& accepted);

// A whole number first ... last asked for as EnterNumber does (a beep and a fresh field for a
// value outside the limits); the accepted value is rounded to a whole number, halves to even.
// Nothing after Esc.
std::optional<int> EnterWholeNumber(const std::string& prompt, int width, int first, int last);
