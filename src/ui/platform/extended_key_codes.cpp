#include "ui/platform/extended_key_codes.h"

#include <array>
#include <cstring>

namespace {

std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// The modifier that counts when several are held.
int StrongestModifier(int modifiers) {
  if (modifiers & kCtrlModifier) return kCtrlModifier;
  if (modifiers & kAltModifier) return kAltModifier;
  return modifiers & kShiftModifier;
}

struct CursorKeyCodes {
  NamedKey key;
  int plain, shift, alt, ctrl;
};
constexpr CursorKeyCodes kCursorKeys[] = {
    {NamedKey::kUp, 72, 176, 152, 141},     {NamedKey::kDown, 80, 177, 160, 145},
    {NamedKey::kLeft, 75, 178, 155, 115},   {NamedKey::kRight, 77, 179, 157, 116},
    {NamedKey::kHome, 71, 180, 151, 119},   {NamedKey::kEnd, 79, 181, 159, 117},
    {NamedKey::kPageUp, 73, 182, 153, 132}, {NamedKey::kPageDown, 81, 183, 161, 118},
    {NamedKey::kInsert, 82, 184, 162, 146}, {NamedKey::kDelete, 83, 185, 163, 147},
    {NamedKey::kCenter, 76, 186, 187, 143},
};

int CodeFor(int plain, int shift, int alt, int ctrl, int modifiers) {
  switch (StrongestModifier(modifiers)) {
    case kCtrlModifier: return ctrl;
    case kAltModifier: return alt;
    case kShiftModifier: return shift;
    default: return plain;
  }
}

std::string FunctionKeyText(int number, int modifiers) {
  // F1-F10 run on from 59, 84, 94 and 104; F11 and F12 have codes of their own.
  if (number <= 10) return Extended(CodeFor(58, 83, 103, 93, modifiers) + number);
  return Extended(CodeFor(133, 135, 139, 137, modifiers) + number - 11);
}

// Alt with a character: the scan code of the key that types it, on the US layout.
std::array<unsigned char, 128> AltCharacterCodes() {
  std::array<unsigned char, 128> codes{};
  const auto row = [&](const char* keys, int first) {
    for (std::size_t i = 0; i < std::strlen(keys); ++i)
      codes[static_cast<unsigned char>(keys[i])] = static_cast<unsigned char>(first + i);
  };
  row("qwertyuiop[]", 16);
  row("QWERTYUIOP{}", 16);
  row("asdfghjkl;'`", 30);
  row("ASDFGHJKL:\"~", 30);
  row("\\zxcvbnm,./", 43);
  row("|ZXCVBNM<>?", 43);
  row("1234567890-=", 120);
  row("!@#$%^&*()_+", 120);
  codes[' '] = 57;
  // Ctrl and Alt with a letter reads as Alt and the letter.
  for (int c = 1; c <= 26; ++c) codes[c] = codes['a' + c - 1];
  codes[8] = codes[127] = 14;  // Backspace
  codes[9] = 165;              // Tab
  codes[10] = codes[13] = 28;  // Enter
  codes[27] = 1;               // Esc
  return codes;
}

std::string AltCharacterText(char character) {
  static const std::array<unsigned char, 128> codes = AltCharacterCodes();
  const auto byte = static_cast<unsigned char>(character);
  if (byte >= codes.size() || codes[byte] == 0) return Extended(kOtherKeyScanCode);
  return Extended(codes[byte]);
}

}  // namespace

DecodedKey FunctionKey(int number, int modifiers) {
  return {static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + number - 1), modifiers, 0};
}

DecodedKey CharacterKey(char character, int modifiers) { return {NamedKey::kCharacter, modifiers, character}; }

std::string KeyText(const DecodedKey& key) {
  const bool alt = StrongestModifier(key.modifiers) == kAltModifier;
  switch (key.key) {
    case NamedKey::kNone: return "";
    case NamedKey::kOther: return Extended(kOtherKeyScanCode);
    case NamedKey::kCharacter:
      return key.modifiers & kAltModifier ? AltCharacterText(key.character) : std::string(1, key.character);
    case NamedKey::kEnter: return alt ? AltCharacterText('\r') : "\r";
    case NamedKey::kBackspace: return alt ? AltCharacterText('\b') : "\b";
    case NamedKey::kEscape: return alt ? AltCharacterText('\x1b') : "\x1b";
    case NamedKey::kTab: return key.modifiers ? Extended(CodeFor(0, 15, 165, 148, key.modifiers)) : "\t";
    default: break;
  }
  if (key.key >= NamedKey::kF1 && key.key <= NamedKey::kF12)
    return FunctionKeyText(static_cast<int>(key.key) - static_cast<int>(NamedKey::kF1) + 1, key.modifiers);
  for (const CursorKeyCodes& codes : kCursorKeys) {
    if (codes.key == key.key) return Extended(CodeFor(codes.plain, codes.shift, codes.alt, codes.ctrl, key.modifiers));
  }
  return Extended(kOtherKeyScanCode);
}
