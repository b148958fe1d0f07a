#include "ui/field_editor.h"

#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace {

constexpr int kPromptRow = 10;
constexpr int kFieldRow = 12;

// The keys a field takes while typing: blank, comma to 9 (, - . / 0-9) and the letters.
bool IsFieldCharacter(int code) { return code == ' ' || (code >= 44 && code <= 57) || (code >= 'A' && code <= 'Z'); }

bool AllCharactersAllowed(const std::string& value, const std::string& allowed) {
  for (char c : value)
    if (allowed.find(c) == std::string::npos) return false;
  return true;
}

// A fresh, empty field with the prompt above it and the cursor at its first column.
void StartEntry(const std::string& prompt, std::string& value, int width, int firstColumn) {
  value.clear();
  CenterText(kPromptRow, prompt);
  CenterText(kFieldRow, std::string(width > 0 ? width : 0, ' '));
  MoveCursor(kFieldRow, firstColumn);
  ShowCursor(true);
}

}  // namespace

std::optional<std::string> FieldEditor(const std::string& prompt, const std::string& allowed, int width,
                                       const std::string& offered) {
  std::string value;
  bool escaped = false;
  ShowStatus(kExitLabel);
  OpenWindow(20, 9, 60, 13);
  const int firstColumn = CenteredColumn(width);
  StartEntry(prompt, value, width, firstColumn);
  bool replaceable = false;  // the offered text stands untouched
  if (!offered.empty() && width > 0) {
    value = offered.substr(0, static_cast<std::size_t>(width));
    WriteText(value);
    replaceable = true;
  }

  while (true) {
    const KeyCode key = ReadKey();
    if (replaceable && IsFieldCharacter(key.asciiCode) && key.keyText.size() == 1) {
      StartEntry(prompt, value, width, firstColumn);
    }
    if (key.asciiCode != kKeyEnter) replaceable = false;
    const int column = TheScreen().cursorColumn;
    if (key.keyText.size() == 2) {
      Beep();
    } else if (key.asciiCode == kKeyBackspace && column > firstColumn) {
      MoveCursor(kFieldRow, column - 1);
      WriteText(" ");
      MoveCursor(kFieldRow, column - 1);
      value.pop_back();
    } else if (key.asciiCode == kKeyEscape) {
      escaped = true;
      break;
    } else if (key.asciiCode == kKeyEnter && !value.empty()) {
      if (AllCharactersAllowed(value, allowed)) break;
      Beep();
      StartEntry(prompt, value, width, firstColumn);
    } else if (IsFieldCharacter(key.asciiCode) && column < firstColumn + width) {
      WriteText(key.keyText);
      value += key.keyText;
    } else {
      Beep();
    }
  }

  ShowCursor(false);
  SetNormalColours();
  ClearWorkArea();
  if (escaped) return std::nullopt;
  return value;
}
