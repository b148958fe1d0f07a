#include "ui/number_field.h"

#include <utility>
#include "numtext/number_text.h"
#include "ui/field_editor.h"

#include "ui/keys.h"

std::optional<TypedNumber> EnterTypedNumber(const std::string& prompt, int width,
                                            const std::function<bool(double)>& accepted) {
  for (;;) {
    std::optional<std::string> typed = FieldEditor(prompt, kNumberCharacters, width);
    if (!typed) return std::nullopt;
    const double number = NumericValue(*typed);
    if (accepted(number)) return TypedNumber{number, std::move(*typed)};
    Beep();
  }
}

std::optional<double> EnterNumber(const std::string& prompt, int width, const std::function<bool(double)>& accepted) {
  const std::optional<TypedNumber> number = EnterTypedNumber(prompt, width, accepted);
  if (!number) return std::nullopt;
  return number->value;
}

std::optional<int> EnterWholeNumber(const std::string& prompt, int width, int first, int last) {
  const auto accepted = [first, last](double v) { return v >= first && v <= last; };
  const std::optional<double> value = EnterNumber(prompt, width, accepted);
  if (!value) return std::nullopt;
  return static_cast<int>(RoundHalfEven(*value));
}
