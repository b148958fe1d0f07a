#include "ui/keys.h"

#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/screen.h"

namespace {

// A key text of the platform as a KeyCode: letters upper case, extended keys with their scan code.
void DecodeKey(std::string text, KeyCode& key) {
  if (text.size() == 2) {
    // Extended key: the second character is a scan code, not a letter, so it is not upper-cased.
    key.keyText = text;
    key.asciiCode = 0;
    key.scanCode = static_cast<unsigned char>(text[1]);
    return;
  }
  text.resize(1);
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  key.keyText = text;
  key.asciiCode = static_cast<unsigned char>(text[0]);
}

}  // namespace

void ReadKey(KeyCode& key) {
  std::string text;
  // The platform blocks until a key arrives; an empty text carries no key.
  while (text.empty()) text = ThePlatform().WaitForKey(TheScreen());
  DecodeKey(text, key);
}

std::optional<KeyCode> PollKey() {
  const std::string text = ThePlatform().PollKey();
  if (text.empty()) return std::nullopt;
  KeyCode key;
  DecodeKey(text, key);
  return key;
}

void DropWaitingKeys() { ThePlatform().DropWaitingKeys(); }

bool EscapeWaiting() {
  while (const std::optional<KeyCode> key = PollKey()) {
    if (IsOrdinaryKey(*key, kKeyEscape)) return true;
  }
  return false;
}

KeyCode ReadKey() {
  KeyCode key;
  ReadKey(key);
  return key;
}

bool IsExtendedKey(const KeyCode& key, int scanCode) {
  return key.asciiCode == 0 && key.keyText.size() == 2 && key.scanCode == scanCode;
}

bool IsOrdinaryKey(const KeyCode& key, int asciiCode) { return key.keyText.size() == 1 && key.asciiCode == asciiCode; }

bool IsAnswerKey(const KeyCode& key, const AnswerKey& wanted) {
  if (wanted.asciiCode != 0) return IsOrdinaryKey(key, wanted.asciiCode);
  if (wanted.scanCode != 0) return IsExtendedKey(key, wanted.scanCode);
  return key.asciiCode == 0;
}

bool ReadYesOrNo() { return ReadAnswer<bool>({{OrdinaryKey('Y'), true}, {OrdinaryKey('N'), false}}); }

AcceptAnswer ReadAcceptChangeOrLeave() {
  return ReadAnswer<AcceptAnswer>({{OrdinaryKey(kKeyEnter), AcceptAnswer::accept},
                                   {OrdinaryKey(kKeyEscape), AcceptAnswer::leave},
                                   {OrdinaryKey('C'), AcceptAnswer::change}});
}

ResultAnswer ReadAnotherPrintOrLeave() {
  std::vector<KeyAnswer<ResultAnswer>> answers = {{OrdinaryKey('A'), ResultAnswer::another},
                                                  {OrdinaryKey(kKeyEscape), ResultAnswer::leave}};
  if (State().printerAvailable) answers.push_back({OrdinaryKey('P'), ResultAnswer::print});
  return ReadAnswer(answers);
}

void Beep() { ThePlatform().Beep(); }
