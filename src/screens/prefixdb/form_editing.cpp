// EditFormFields: one key at a time, as the form's key table says; refused keys beep.
#include "screens/prefixdb/form_editing.h"

#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

const std::string kEditingKeys = " < Esc > Exit (No Save)    < Cursor Keys >    < F10 > Exit and Save ";

struct FormCursor {
  int field = 1;
  int column = kFormTextColumn;
  bool insertMode = false;
};

int FieldWidth(int field) { return RecordFieldWidths.at(static_cast<std::size_t>(field - 1)); }

// Characters typed before the first underscore; the whole width when the field has no
// underscore or starts with one.
int TypedLength(const std::string& text, int width) {
  const std::size_t underscore = text.find('_');
  const int n = underscore == std::string::npos ? 0 : static_cast<int>(underscore);
  return n < 1 ? width : n;
}

// The rightmost column End and Right may reach.
int LastReachableColumn(const std::string& text, int width) {
  const int n = TypedLength(text, width);
  return n < width ? kFormTextColumn + n : kFormTextColumn + width - 1;
}

bool IsFormCharacter(const KeyCode& key) {
  if (key.keyText.size() != 1) return false;
  const int code = key.asciiCode;
  return code == ' ' || (code >= 44 && code <= 57) || (code >= 'A' && code <= 'Z');
}

void PlaceCursor(const FormCursor& cursor) { MoveCursor(FormFieldRow(cursor.field), cursor.column); }

void GoToField(FormCursor& cursor, int field) {
  cursor.field = field;
  cursor.column = kFormTextColumn;
}

// Text with the part from position p on (1-based) moved left by one, an underscore refilling it.
std::string DeleteAt(const std::string& text, int p, int width) {
  const auto keep = static_cast<std::size_t>(p - 1);
  return text.substr(0, keep) + text.substr(keep + 1, static_cast<std::size_t>(width - p)) + "_";
}

std::string TypeAt(const std::string& text, int p, int width, char character, bool insertMode) {
  const auto keep = static_cast<std::size_t>(p - 1);
  std::string result = text.substr(0, keep) + character;
  result += insertMode ? text.substr(keep) : text.substr(keep + 1);
  result.resize(static_cast<std::size_t>(width));  // in insert mode the last character falls off
  return result;
}

// Applies one key that changes the text or moves the cursor; false when the key is refused.
bool ApplyKey(const KeyCode& key, std::string& text, FormCursor& cursor) {
  const int width = FieldWidth(cursor.field);
  const int p = cursor.column - kFormTextColumn + 1;
  if (IsOrdinaryKey(key, kKeyEnter) || IsExtendedKey(key, kScanDown)) {
    GoToField(cursor, cursor.field % kRecordFieldCount + 1);
  } else if (IsExtendedKey(key, kScanUp)) {
    GoToField(cursor, cursor.field == 1 ? kRecordFieldCount : cursor.field - 1);
  } else if (IsExtendedKey(key, kScanHome)) {
    cursor.column = kFormTextColumn;
  } else if (IsExtendedKey(key, kScanEnd)) {
    cursor.column = LastReachableColumn(text, width);
  } else if (IsExtendedKey(key, kScanLeft)) {
    if (cursor.column <= kFormTextColumn) return false;
    --cursor.column;
  } else if (IsExtendedKey(key, kScanRight)) {
    if (cursor.column >= LastReachableColumn(text, width)) return false;
    ++cursor.column;
  } else if (IsExtendedKey(key, kScanInsert)) {
    cursor.insertMode = !cursor.insertMode;
    SetCursorBlock(cursor.insertMode);
  } else if (IsExtendedKey(key, kScanDelete)) {
    text = DeleteAt(text, p, width);
    ShowFieldText(cursor.field, text);
  } else if (IsOrdinaryKey(key, kKeyBackspace)) {
    if (p > 1) {
      text = DeleteAt(text, p - 1, width);
      ShowFieldText(cursor.field, text);
      --cursor.column;
    }
  } else if (IsFormCharacter(key)) {
    text = TypeAt(text, p, width, key.keyText[0], cursor.insertMode);
    ShowFieldText(cursor.field, text);
    if (p >= width) return false;
    ++cursor.column;
  } else {
    return false;
  }
  return true;
}

}  // namespace

FormExit EditFormFields(RecordFieldTexts& texts, const FormCheck& check) {
  ShowStatus(kEditingKeys);
  SetWindowColours();
  FormCursor cursor;
  PlaceCursor(cursor);
  ShowCursor(true);
  SetCursorBlock(false);

  while (true) {
    const KeyCode key = ReadKey();
    const int refusedField = IsExtendedKey(key, kScanF10) && check ? check(texts) : 0;
    if (refusedField != 0) {
      Beep();
      GoToField(cursor, refusedField);
    } else if (IsExtendedKey(key, kScanF10) || IsOrdinaryKey(key, kKeyEscape)) {
      SetCursorBlock(false);
      return IsOrdinaryKey(key, kKeyEscape) ? FormExit::abandoned : FormExit::accepted;
    } else if (!ApplyKey(key, texts[static_cast<std::size_t>(cursor.field - 1)], cursor)) {
      Beep();
    }
    PlaceCursor(cursor);
  }
}
