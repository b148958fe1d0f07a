#pragma once
// Keyboard input: one key at a time, letters in upper case, extended keys with their scan codes.
#include <optional>
#include <string>
#include <vector>

struct KeyCode {
  std::string keyText;  // 1 character, or character 0 and the scan code
  int asciiCode = 0;    // character code; 0 for an extended key
  int scanCode = 0;     // scan code of an extended key; left as it was for an ordinary key
};

// Scan codes of the extended keys the screens react to.
enum ScanCode : int {
  kScanF10 = 68,
  kScanHome = 71,
  kScanUp = 72,
  kScanPageUp = 73,
  kScanLeft = 75,
  kScanRight = 77,
  kScanEnd = 79,
  kScanDown = 80,
  kScanPageDown = 81,
  kScanInsert = 82,
  kScanDelete = 83,
};

// Character codes of the ordinary keys the screens react to.
enum AsciiKey : int {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyEscape = 27,
};

// Shows the screen and waits for one key.
KeyCode ReadKey();
// Reads the next key into an existing KeyCode, leaving scanCode alone for an ordinary key.
void ReadKey(KeyCode& key);
// Looks for a key already waiting, without waiting: gives it (as ReadKey gives it) when there
// was one, nothing otherwise.
std::optional<KeyCode> PollKey();
// Drops every key typed and not read yet, so that none reaches the next screen.
void DropWaitingKeys();
// True when Esc was waiting, without waiting; every other key waiting is dropped.
bool EscapeWaiting();
bool IsExtendedKey(const KeyCode& key, int scanCode);
bool IsOrdinaryKey(const KeyCode& key, int asciiCode);

// A key that answers a question: an ordinary key by its character code (letters in upper
// case), or an extended key by its scan code.
struct AnswerKey {
  constexpr AnswerKey(int ascii, int scan) : asciiCode(ascii), scanCode(scan) {}
  int asciiCode;  // 0 for an extended key
  int scanCode;   // of an extended key; 0 with asciiCode 0: every key without a character code
};
constexpr AnswerKey OrdinaryKey(int asciiCode) { return AnswerKey(asciiCode, 0); }
constexpr AnswerKey ExtendedKey(int scanCode) { return AnswerKey(0, scanCode); }
// Every extended key that an earlier entry of a question does not name.
inline constexpr AnswerKey kAnyExtendedKey(0, 0);
bool IsAnswerKey(const KeyCode& key, const AnswerKey& wanted);

// One answer of a question and the key that gives it.
template <typename Answer>
struct KeyAnswer {
  AnswerKey key;
  Answer answer;
};

// The console beep.
void Beep();

// Waits for a key of the question and gives its answer, the first entry's that the key
// matches; every other key beeps and the wait goes on.
template <typename Answer>
Answer ReadAnswer(const std::vector<KeyAnswer<Answer>>& answers) {
  for (;;) {
    const KeyCode key = ReadKey();
    for (const KeyAnswer<Answer>& entry : answers) {
      if (IsAnswerKey(key, entry.key)) return entry.answer;
    }
    Beep();
  }
}

// Waits for the answer to a (Y)es or (N)o question, beeping at every other key; true for Y.
bool ReadYesOrNo();

// The answer to an "< Enter > Accept ... (C)hange ... < Esc > Exit" question.
enum class AcceptAnswer { accept, change, leave };
// Waits for Enter (accept), C (change) or Esc (leave), beeping at every other key.
AcceptAnswer ReadAcceptChangeOrLeave();

// The answer at a result screen: "(A)nother", "(P)rint" (only where a printer is configured),
// "< ESC > to Exit".
enum class ResultAnswer { another, print, leave };
// Waits for A, P (when printerAvailable) or Esc, beeping at every other key.
ResultAnswer ReadAnotherPrintOrLeave();
