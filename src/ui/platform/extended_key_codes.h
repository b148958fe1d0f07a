#pragma once
// The key texts of the keys a terminal can send, once the key decoder has told which key it
// was. Keys of the PC keyboard get the scan codes the PC gives them (F1 59, Ctrl+Up 141,
// Alt+Y 21, ...); the keys and combinations it has no code for get codes of their own:
//   Shift+Up 176, Shift+Down 177, Shift+Left 178, Shift+Right 179, Shift+Home 180,
//   Shift+End 181, Shift+PgUp 182, Shift+PgDn 183, Shift+Ins 184, Shift+Del 185,
//   Shift+keypad 5 186, Alt+keypad 5 187, and 255 for any other key.
// A key held with several modifiers reads as held with the strongest of them: Ctrl, then
// Alt, then Shift. None of these codes is one the screens take, so each of them beeps.
#include <string>

enum class NamedKey {
  // clang-format off
  kNone,       // nothing was pressed (a resize, a mouse report): no key text
  kCharacter,  // an ordinary character, in DecodedKey::character
  kOther,      // a key the decoder does not know
  kUp, kDown, kLeft, kRight, kHome, kEnd, kPageUp, kPageDown, kInsert, kDelete,
  kCenter,     // keypad 5 without Num Lock
  kEnter, kBackspace, kTab, kEscape,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  // clang-format on
};

// Modifier bits, as xterm numbers them in its sequences (the parameter minus 1).
constexpr int kShiftModifier = 1;
constexpr int kAltModifier = 2;
constexpr int kCtrlModifier = 4;

struct DecodedKey {
  NamedKey key = NamedKey::kNone;
  int modifiers = 0;   // kShiftModifier | kAltModifier | kCtrlModifier
  char character = 0;  // for kCharacter: the code page 437 byte
};

// Function key F1-F12 (number 1-12) with modifiers.
DecodedKey FunctionKey(int number, int modifiers = 0);
DecodedKey CharacterKey(char character, int modifiers = 0);

// The key text: one character, or character 0 and the scan code; empty for kNone.
std::string KeyText(const DecodedKey& key);

// The scan code of the key no screen takes, given to every key the decoder does not know.
constexpr int kOtherKeyScanCode = 255;
