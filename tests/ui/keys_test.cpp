#include "ui/keys.h"

#include <gtest/gtest.h>

#include "support/scripted_session.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace {

TEST(ReadKey, GivesKeyTextAndCodes) {
  const struct {
    std::string typed;
    std::string keyText;
    int asciiCode;
    int scanCode;  // 99 when left as it was
  } cases[] = {
      {ExtendedKeyText(kScanDown), std::string("\0P", 2), 0, 80},
      {"y", "Y", 89, 99},
      {"Y", "Y", 89, 99},
      {"z", "Z", 90, 99},
      {"7", "7", 55, 99},
      {kEnterKey, "\r", 13, 99},
      {kEscapeKey, "\x1b", 27, 99},
      {kBackspaceKey, "\x08", 8, 99},
      // Ctrl+Left arrives with scan code 115, the code of "s": it must stay an extended key.
      {ExtendedKeyText(115), std::string("\0s", 2), 0, 115},
  };
  for (const auto& c : cases) {
    ScriptedSession session;
    session.platform.AddKey(c.typed);
    KeyCode key;
    key.scanCode = 99;
    ReadKey(key);
    EXPECT_EQ(key.keyText, c.keyText);
    EXPECT_EQ(key.asciiCode, c.asciiCode) << key.keyText;
    EXPECT_EQ(key.scanCode, c.scanCode) << key.keyText;
  }
}

TEST(ReadKey, ShowsTheScreenBeforeWaiting) {
  ScriptedSession session;
  session.platform.AddKey("q");
  WriteTextAt(5, 5, "Shown");
  const KeyCode key = ReadKey();
  EXPECT_EQ(key.keyText, "Q");
  ASSERT_EQ(session.platform.KeyScreens().size(), 1u);
  EXPECT_EQ(session.platform.KeyScreens()[0].cells, TheScreen().cells);
}

TEST(ReadKey, KeyTestsTellExtendedFromOrdinary) {
  ScriptedSession session;
  // Scan code 72 (Up) and the letter H share the code 72.
  session.platform.AddKeys({ExtendedKeyText(kScanUp), "h"});
  const KeyCode up = ReadKey();
  const KeyCode letter = ReadKey();
  EXPECT_TRUE(IsExtendedKey(up, kScanUp));
  EXPECT_FALSE(IsOrdinaryKey(up, 72));
  EXPECT_TRUE(IsOrdinaryKey(letter, 'H'));
  EXPECT_FALSE(IsExtendedKey(letter, kScanUp));
}

TEST(ReadYesOrNo, BeepsUntilYOrNInEitherCase) {
  const struct {
    std::vector<std::string> typed;
    bool answer;
    int beeps;
  } cases[] = {
      {{"y"}, true, 0},
      {{"N"}, false, 0},
      {{"a", kEnterKey, kEscapeKey, "n"}, false, 3},
      // An extended key whose scan code is the code of Y is not the letter.
      {{ExtendedKeyText('Y'), "Y"}, true, 1},
  };
  for (const auto& c : cases) {
    ScriptedSession session;
    session.platform.AddKeys(c.typed);
    EXPECT_EQ(ReadYesOrNo(), c.answer) << c.typed.back();
    EXPECT_EQ(session.platform.BeepCount(), c.beeps) << c.typed.back();
  }
}

TEST(ReadAnswer, FirstMatchingEntryAnswersAndOtherKeysBeep) {
  const std::vector<KeyAnswer<int>> paging = {
      {ExtendedKey(kScanPageDown), 1}, {OrdinaryKey(kKeyEscape), 2}, {OrdinaryKey('P'), 3}, {kAnyExtendedKey, 4}};
  const std::vector<KeyAnswer<int>> yesOrNo = {{OrdinaryKey('Y'), 1}, {OrdinaryKey('N'), 2}};
  const struct {
    const char* what;
    const std::vector<KeyAnswer<int>>* question;
    std::vector<std::string> typed;
    int answer;
    int beeps;
  } cases[] = {
      {"letter in lower case", &paging, {"x", kEnterKey, "p"}, 3, 2},
      {"named extended key before the catch-all", &paging, {ExtendedKeyText(kScanPageDown)}, 1, 0},
      {"other extended key", &paging, {"q", ExtendedKeyText(kScanUp)}, 4, 1},
      {"extended key with the letter's code", &paging, {ExtendedKeyText('P')}, 4, 0},
      {"without a catch-all extended keys beep", &yesOrNo, {ExtendedKeyText(kScanUp), ExtendedKeyText('Y'), "n"}, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSession session;
    session.platform.AddKeys(c.typed);
    session.platform.AddKey("Y");  // never read: the answer comes before it
    EXPECT_EQ(ReadAnswer(*c.question), c.answer);
    EXPECT_EQ(session.platform.BeepCount(), c.beeps);
    EXPECT_EQ(session.platform.KeysLeft(), 1u);
  }
}

TEST(Beep, RingsThePlatformBell) {
  ScriptedSession session;
  Beep();
  Beep();
  EXPECT_EQ(session.platform.BeepCount(), 2);
}

}  // namespace
