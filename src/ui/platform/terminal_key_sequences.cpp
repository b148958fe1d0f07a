#include "ui/platform/terminal_key_sequences.h"

#include <cctype>
#include <vector>

#include "ui/platform/curses_include.h"

namespace {

// xterm's modifier parameter: 1 + the modifier bits, Meta (8) counting as Alt.
int ModifiersOfParameter(int parameter) {
  if (parameter < 2) return 0;
  const int bits = parameter - 1;
  return (bits & 7) | ((bits & 8) ? kAltModifier : 0);
}

DecodedKey Named(NamedKey key, int modifiers = 0) { return {key, modifiers, 0}; }
DecodedKey Other() { return Named(NamedKey::kOther); }

// The final byte of a cursor key: A-D, H, F, and E or G for keypad 5.
bool CursorKeyOfFinal(char final, NamedKey& key) {
  // clang-format off
  switch (final) {
    case 'A': key = NamedKey::kUp; return true;
    case 'B': key = NamedKey::kDown; return true;
    case 'C': key = NamedKey::kRight; return true;
    case 'D': key = NamedKey::kLeft; return true;
    case 'H': key = NamedKey::kHome; return true;
    case 'F': key = NamedKey::kEnd; return true;
    case 'E': case 'G': key = NamedKey::kCenter; return true;
    default: return false;
  }
  // clang-format on
}

// The vt220 numbered keys, Esc [ n ~. 25 to 34 are F13 to F20, which terminals send for
// Shift with F1 to F8.
DecodedKey NumberedKey(int number, int modifiers) {
  // clang-format off
  switch (number) {
    case 1: case 7: return Named(NamedKey::kHome, modifiers);
    case 2: return Named(NamedKey::kInsert, modifiers);
    case 3: return Named(NamedKey::kDelete, modifiers);
    case 4: case 8: return Named(NamedKey::kEnd, modifiers);
    case 5: return Named(NamedKey::kPageUp, modifiers);
    case 6: return Named(NamedKey::kPageDown, modifiers);
    default: break;
  }
  // clang-format on
  static const int kFunctionNumbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  static const int kShiftedFunctionNumbers[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 12; ++i)
    if (kFunctionNumbers[i] == number) return FunctionKey(i + 1, modifiers);
  for (int i = 0; i < 8; ++i)
    if (kShiftedFunctionNumbers[i] == number) return FunctionKey(i + 1, modifiers | kShiftModifier);
  return Other();
}

// Parameters "1;5" as numbers; 1 for an empty one. False when they hold anything but digits
// and semicolons (private sequences, intermediate bytes).
bool ParseParameters(const std::string& text, std::vector<int>& parameters) {
  parameters.assign(1, 1);
  bool empty = true;
  for (char c : text) {
    if (c == ';') {
      parameters.push_back(1);
      empty = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      if (empty) parameters.back() = 0;
      empty = false;
      if (parameters.back() < 1000) parameters.back() = parameters.back() * 10 + (c - '0');
    } else {
      return false;
    }
  }
  return true;
}

// Esc [ ... final.
DecodedKey KeyOfControlSequence(const std::string& body) {
  if (body.size() == 2 && body[0] == '[') {
    // The Linux console's F1 to F5: Esc [ [ A to E.
    if (body[1] >= 'A' && body[1] <= 'E') return FunctionKey(body[1] - 'A' + 1);
    return Other();
  }
  std::vector<int> parameters;
  const char final = body.back();
  if (!ParseParameters(body.substr(0, body.size() - 1), parameters)) return Other();
  const int modifiers = parameters.size() >= 2 ? ModifiersOfParameter(parameters[1]) : 0;
  NamedKey cursorKey = NamedKey::kNone;
  if (CursorKeyOfFinal(final, cursorKey)) return Named(cursorKey, modifiers);
  if (final >= 'P' && final <= 'S') return FunctionKey(final - 'P' + 1, modifiers);
  switch (final) {
    case 'Z': return Named(NamedKey::kTab, modifiers | kShiftModifier);
    case '~': return NumberedKey(parameters[0], modifiers);
    case '^': return NumberedKey(parameters[0], kCtrlModifier);                   // rxvt
    case '@': return NumberedKey(parameters[0], kCtrlModifier | kShiftModifier);  // rxvt
    default: break;
  }
  // rxvt's Shift with the arrows: Esc [ a to d.
  if (body.size() == 1 && final >= 'a' && final <= 'd') {
    static const NamedKey kArrows[] = {NamedKey::kUp, NamedKey::kDown, NamedKey::kRight, NamedKey::kLeft};
    return Named(kArrows[final - 'a'], kShiftModifier);
  }
  return Other();
}

// Esc O [modifier] final: cursor and function keys in application mode, the keypad.
DecodedKey KeyOfSs3(const std::string& body) {
  const char final = body.back();
  std::vector<int> parameters;
  if (!ParseParameters(body.substr(0, body.size() - 1), parameters) || parameters.size() > 1) return Other();
  const int modifiers = body.size() > 1 ? ModifiersOfParameter(parameters[0]) : 0;
  NamedKey cursorKey = NamedKey::kNone;
  if (CursorKeyOfFinal(final, cursorKey)) return Named(cursorKey, modifiers);
  if (final >= 'P' && final <= 'S') return FunctionKey(final - 'P' + 1, modifiers);
  if (final == 'M') return Named(NamedKey::kEnter, modifiers);
  // The keypad in application mode: * + , - . / and the digits, and its =.
  if (final >= 'j' && final <= 'y') return CharacterKey("*+,-./0123456789"[final - 'j']);
  if (final == 'X') return CharacterKey('=');
  // rxvt's Ctrl with the arrows: Esc O a to d.
  if (final >= 'a' && final <= 'd') {
    static const NamedKey kArrows[] = {NamedKey::kUp, NamedKey::kDown, NamedKey::kRight, NamedKey::kLeft};
    return Named(kArrows[final - 'a'], kCtrlModifier);
  }
  return Other();
}

}  // namespace

DecodedKey KeyOfSequence(const std::string& sequence) {
  if (sequence.size() < 2) return Other();
  if (sequence[0] == '[') return KeyOfControlSequence(sequence.substr(1));
  if (sequence[0] == 'O') return KeyOfSs3(sequence.substr(1));
  return Other();
}

DecodedKey KeyOfCursesCode(int code) {
  // clang-format off
  switch (code) {
    case KEY_UP: return Named(NamedKey::kUp);
    case KEY_DOWN: return Named(NamedKey::kDown);
    case KEY_LEFT: return Named(NamedKey::kLeft);
    case KEY_RIGHT: return Named(NamedKey::kRight);
    case KEY_HOME: case KEY_A1: case KEY_FIND: return Named(NamedKey::kHome);
    case KEY_END: case KEY_C1: case KEY_SELECT: return Named(NamedKey::kEnd);
    case KEY_PPAGE: case KEY_A3: return Named(NamedKey::kPageUp);
    case KEY_NPAGE: case KEY_C3: return Named(NamedKey::kPageDown);
    case KEY_IC: return Named(NamedKey::kInsert);
    case KEY_DC: return Named(NamedKey::kDelete);
    case KEY_B2: case KEY_BEG: return Named(NamedKey::kCenter);
    case KEY_SR: return Named(NamedKey::kUp, kShiftModifier);
    case KEY_SF: return Named(NamedKey::kDown, kShiftModifier);
    case KEY_SLEFT: return Named(NamedKey::kLeft, kShiftModifier);
    case KEY_SRIGHT: return Named(NamedKey::kRight, kShiftModifier);
    case KEY_SHOME: return Named(NamedKey::kHome, kShiftModifier);
    case KEY_SEND: return Named(NamedKey::kEnd, kShiftModifier);
    case KEY_SPREVIOUS: return Named(NamedKey::kPageUp, kShiftModifier);
    case KEY_SNEXT: return Named(NamedKey::kPageDown, kShiftModifier);
    case KEY_SIC: return Named(NamedKey::kInsert, kShiftModifier);
    case KEY_SDC: return Named(NamedKey::kDelete, kShiftModifier);
    case KEY_BTAB: return Named(NamedKey::kTab, kShiftModifier);
    case KEY_BACKSPACE: return Named(NamedKey::kBackspace);
    case KEY_ENTER: return Named(NamedKey::kEnter);
    case KEY_RESIZE: case KEY_MOUSE: return Named(NamedKey::kNone);  // not key presses
    default: break;
  }
  // clang-format on
  if (code >= KEY_F(1) && code <= KEY_F(63)) {
    // ncurses numbers xterm's modified function keys on: F13-F24 Shift, F25-F36 Ctrl,
    // F37-F48 Ctrl+Shift, F49-F60 Alt, F61-F63 Alt+Shift.
    static const int kGroupModifiers[] = {
        0, kShiftModifier, kCtrlModifier, kCtrlModifier | kShiftModifier, kAltModifier, kAltModifier | kShiftModifier};
    const int n = code - KEY_F0 - 1;
    return FunctionKey(n % 12 + 1, kGroupModifiers[n / 12]);
  }
  return Other();
}

DecodedKey KeyOfCursesName(const std::string& name) {
  static const struct {
    const char* name;
    char character;
  } kKeypad[] = {{"kpADD", '+'}, {"kpSUB", '-'}, {"kpMUL", '*'}, {"kpDIV", '/'},
                 {"kpDOT", '.'}, {"kpCMA", ','}, {"kpZRO", '0'}, {"kpEQL", '='}};
  for (const auto& key : kKeypad)
    if (name == key.name) return CharacterKey(key.character);

  static const struct {
    const char* base;
    NamedKey key;
  } kModified[] = {{"kUP", NamedKey::kUp},      {"kDN", NamedKey::kDown},      {"kLFT", NamedKey::kLeft},
                   {"kRIT", NamedKey::kRight},  {"kHOM", NamedKey::kHome},     {"kEND", NamedKey::kEnd},
                   {"kPRV", NamedKey::kPageUp}, {"kNXT", NamedKey::kPageDown}, {"kIC", NamedKey::kInsert},
                   {"kDC", NamedKey::kDelete},  {"kBEG", NamedKey::kCenter}};
  for (const auto& key : kModified) {
    const std::string base = key.base;
    if (name.compare(0, base.size(), base) != 0) continue;
    const std::string digits = name.substr(base.size());
    if (digits.size() != 1 || digits[0] < '2' || digits[0] > '9') continue;
    return Named(key.key, ModifiersOfParameter(digits[0] - '0'));
  }
  return Other();
}
