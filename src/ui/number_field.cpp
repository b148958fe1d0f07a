#include "ui/number_field.h"

#include "numtext/number_text.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/program_state.h"

bool EnterNumber(const std::string& prompt, int width, const std::function<bool(double)>& accepted, double& value,
                 std::string& text) {
  for (;;) {
    std::string typed;
    FieldEditor(prompt, typed, kNumberCharacters, width);
    if (State().escapeFlag) return false;
    const double number = NumericValue(typed);
    if (accepted(number)) {
      value = number;
      text = typed;
      return true;
    }
    Beep();
  }
}

bool EnterNumber(const std::string& prompt, int width, const std::function<bool(double)>& accepted, double& value) {
  std::string text;
  return EnterNumber(prompt, width, accepted, value, text);
}

bool EnterWholeNumber(const std::string& prompt, int width, int first, int last, int& number) {
  double value = 0;
  const auto accepted = [first, last](double v) { return v >= first && v <= last; };
  if (!EnterNumber(prompt, width, accepted, value)) return false;
  number = static_cast<int>(RoundHalfEven(value));
  return true;
}
