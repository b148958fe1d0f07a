#include "ui/field_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace {

const std::string kNumbers = "-.1234567890";
const std::string kPrefixes = ".,- ABCDEFGHIJKLMNOPQRSTUVWXYZ";

class FieldEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrawOuterFrame();
    plain = TheScreen();
  }
  // Runs the editor on the keys and gives the value it returned.
  std::string Edit(const std::vector<std::string>& keys, const std::string& allowed, int width) {
    session.platform.AddKeys(keys);
    return FieldEditor(" Enter a value ", allowed, width).value_or("");
  }
  // The field row as shown at the given key read.
  std::string FieldAt(std::size_t read, int firstColumn, int width) {
    return ScreenText(session.platform.KeyScreens().at(read), 12, 12, firstColumn, firstColumn + width - 1);
  }
  std::vector<std::string> Keys(const std::string& typed, const std::string& last = kEnterKey) {
    std::vector<std::string> keys = TypedKeys(typed);
    keys.push_back(last);
    return keys;
  }
  ScriptedSession session;
  Screen plain;
};

TEST_F(FieldEditorTest, ShowsPromptFieldStatusAndUnderlineCursor) {
  EXPECT_EQ(Edit(Keys("12"), kNumbers, 5), "12");
  const Screen& typing = session.platform.KeyScreens().at(2);
  EXPECT_EQ(ScreenText(typing, 8, 14, 17, 62),
            R"(  ╒═════════════════════════════════════════╕ 
  │                                         │ 
  │             Enter a value               │ 
  │                                         │ 
  │                  12                     │ 
  │                                         │ 
  ╘═════════════════════════════════════════╛ )");
  ;
  EXPECT_EQ(ScreenText(typing, 24, 24, 32, 48), " < ESC > to Exit ");
  EXPECT_EQ(typing.cells[11][37].attribute, kWindowAttribute);  // typed in window colours
  EXPECT_TRUE(typing.cursorVisible);
  EXPECT_EQ(typing.cursorRow, 12);
  EXPECT_EQ(typing.cursorColumn, 40);
  EXPECT_EQ(session.platform.KeyScreens().at(0).cursorColumn, 38);  // C0 of width 5
}

TEST_F(FieldEditorTest, EndsWithCursorHiddenNormalColoursAndTheWorkAreaCleared) {
  const struct {
    std::vector<std::string> keys;
    std::string value;
    bool escaped;
  } cases[] = {
      {{"1", "2", kEnterKey}, "12", false},
      {{"1", "2", kEscapeKey}, "", true},
      {{kEscapeKey}, "", true},
  };
  for (const auto& c : cases) {
    ScriptedSession run;
    DrawOuterFrame();
    run.platform.AddKeys(c.keys);
    const std::optional<std::string> value = FieldEditor(" Prompt ", kNumbers, 5);
    EXPECT_EQ(value.value_or(""), c.value);
    EXPECT_EQ(!value.has_value(), c.escaped);
    EXPECT_EQ(TheScreen().cells, plain.cells);
    EXPECT_FALSE(TheScreen().cursorVisible);
    EXPECT_EQ(TheScreen().currentAttribute, kNormalAttribute);
    EXPECT_EQ(run.platform.BeepCount(), 0);
  }
}

TEST_F(FieldEditorTest, LowerCaseLettersAreShownAndReturnedInUpperCase) {
  EXPECT_EQ(Edit(Keys("b"), kPrefixes, 5), "B");
  EXPECT_EQ(FieldAt(1, 38, 5), "B    ");
}

TEST_F(FieldEditorTest, RefusedEntryBeepsAndStartsAFreshField) {
  // "A" and "/" pass the keyboard filter but not the number check at Enter; the fresh entry
  // then works like a first one, Backspace included.
  EXPECT_EQ(Edit({"A", "/", kEnterKey, kBackspaceKey, "1", kBackspaceKey, "5", kEnterKey}, kNumbers, 5), "5");
  EXPECT_EQ(session.platform.BeepCount(), 2);  // the refusal, then Backspace in the first column
  EXPECT_EQ(FieldAt(2, 38, 5), "A/   ");
  EXPECT_EQ(FieldAt(3, 38, 5), "     ");
  EXPECT_EQ(session.platform.KeyScreens().at(3).cursorColumn, 38);
  EXPECT_EQ(FieldAt(5, 38, 5), "1    ");
  EXPECT_EQ(FieldAt(6, 38, 5), "     ");
}

TEST_F(FieldEditorTest, FullFieldBeepsAndShowsNothingMore) {
  EXPECT_EQ(Edit(Keys("1234567"), kNumbers, 6), "123456");
  EXPECT_EQ(session.platform.BeepCount(), 1);
  EXPECT_EQ(FieldAt(7, 37, 8), "123456  ");  // C0 of width 6 is 37
}

TEST_F(FieldEditorTest, RefusedKeysBeepAndChangeNothing) {
  const struct {
    std::string key;
    const char* what;
  } refused[] = {
      {kBackspaceKey, "Backspace in the first column"},
      {kEnterKey, "Enter on an empty field"},
      {ExtendedKeyText(kScanLeft), "Left"},
      {ExtendedKeyText(kScanDelete), "Del"},
      {"+", "plus (code 43)"},
      {":", "colon (code 58)"},
      {"\"", "double quote"},
      {"\x01", "control character"},
      {ExtendedKeyText(63), "F5"},
      {ExtendedKeyText(176), "Shift+Up"},
      {ExtendedKeyText(21), "Alt+Y"},
  };
  for (const auto& r : refused) {
    ScriptedSession run;
    DrawOuterFrame();
    run.platform.AddKeys({r.key, "7", kEnterKey});
    EXPECT_EQ(FieldEditor(" Prompt ", kNumbers, 5), "7") << r.what;
    EXPECT_EQ(run.platform.BeepCount(), 1) << r.what;
    const auto& screens = run.platform.KeyScreens();
    EXPECT_EQ(screens.at(1).cells, screens.at(0).cells) << r.what;
    EXPECT_EQ(screens.at(1).cursorColumn, 38) << r.what;
  }
}

TEST_F(FieldEditorTest, BlankCommaAndSlashAreTakenByTheKeyboardFilter) {
  EXPECT_EQ(Edit(Keys("A, B/"), ".,- ABCDEFGHIJKLMNOPQRSTUVWXYZ/", 8), "A, B/");
  EXPECT_EQ(session.platform.BeepCount(), 0);
}

TEST(Trim, RemovesOnlyOuterBlanks) {
  const std::pair<std::string, std::string> cases[] = {
      {"  12 ", "12"}, {"", ""}, {"   ", ""}, {"12", "12"}, {" 1 2 ", "1 2"}, {"\t12\t", "\t12\t"}, {" \f ", "\f"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(Trim(text), trimmed) << '"' << text << '"';
}

}  // namespace
