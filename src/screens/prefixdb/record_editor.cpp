// EditRecord: the form, the delete/edit/continue prompt, deleting, and storing the edits.
#include "screens/prefixdb/record_editor.h"

#include "geo/place_on_globe.h"
#include "prefixdb/display_line.h"
#include "prefixdb/prefix_table.h"
#include "prefixdb/record_field_value.h"
#include "screens/prefixdb/form_editing.h"
#include "screens/prefixdb/record_form.h"
#include "screens/prefixdb/save_prefix_table.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace {

const std::string kPromptKeys = " (D)elete Record  (E)dit Record  (C)ontinue Search  < Esc > ";
const std::string kDeleteQuestion = " Delete This Record?  (Y)es or (N)o ";

enum class PromptAnswer { leave, continueSearch, remove, edit };

enum FieldIndex { kPrefixField, kCountryField, kZoneField, kContinentField, kLatitudeField, kLongitudeField };

bool ConfirmDelete() {
  ShowStatus(kDeleteQuestion);
  return ReadYesOrNo();
}

PromptAnswer AskWhatToDo() {
  while (true) {
    ShowStatus(kPromptKeys);
    const PromptAnswer answer = ReadAnswer<PromptAnswer>({{OrdinaryKey(kKeyEscape), PromptAnswer::leave},
                                                          {OrdinaryKey('C'), PromptAnswer::continueSearch},
                                                          {OrdinaryKey('E'), PromptAnswer::edit},
                                                          {OrdinaryKey('D'), PromptAnswer::remove}});
    if (answer != PromptAnswer::remove || ConfirmDelete()) return answer;
  }
}

// Entries after q move one place up with their display lines; the file is rewritten.
void DeleteEntry(int q) {
  PrefixTable& table = ThePrefixTable();
  for (int j = q; j < table.recordCount; ++j) {
    table.records(j) = table.records(j + 1);
    table.records(j).recordNumber = static_cast<std::int16_t>(j);
    table.DisplayLines(j) = table.DisplayLines(j + 1);
  }
  --table.recordCount;
  ClearWorkArea();
  bool sortRequested = false;
  SavePrefixTable(sortRequested);
}

std::string TypedPart(const std::string& text) { return text.substr(0, text.find('_')); }

struct RecordNumbers {
  std::int16_t zone;
  float latitude;
  float longitude;
};

// The numbers F10 stores into entry q. A number field the operator left as it was shown
// keeps its stored value: its text may have been cut to the field or rounded to 7 digits.
RecordNumbers NumbersToStore(int q, const RecordFieldTexts& texts, const RecordFieldTexts& shown, bool addMode) {
  const PrefixRecord& record = ThePrefixTable().records(q);
  const auto unchanged = [&](int field) { return !addMode && texts[field] == shown[field]; };
  RecordNumbers numbers{record.zone, record.latitude, record.longitude};
  if (!unchanged(kZoneField)) numbers.zone = ZoneValue(TypedPart(texts[kZoneField]));
  if (!unchanged(kLatitudeField)) numbers.latitude = DegreesValue(TypedPart(texts[kLatitudeField]));
  if (!unchanged(kLongitudeField)) numbers.longitude = DegreesValue(TypedPart(texts[kLongitudeField]));
  return numbers;
}

// The field (1-6) of a damaged value: a zone the field cannot hold, or a coordinate off the
// globe (beyond 90 or 180 degrees, subnormal, NaN); 0 when all can be stored. A damaged value
// kept from the file, shown as "---", must be typed anew.
int FieldOfDamagedValue(const RecordNumbers& numbers) {
  if (!IsZoneInField(numbers.zone)) return kZoneField + 1;
  if (!IsLatitudeOnGlobe(numbers.latitude)) return kLatitudeField + 1;
  if (!IsLongitudeOnGlobe(numbers.longitude)) return kLongitudeField + 1;
  return 0;
}

// Entry q from the typed parts of the texts.
void StoreFields(int q, const RecordFieldTexts& texts, const RecordFieldTexts& shown, bool addMode) {
  const RecordNumbers numbers = NumbersToStore(q, texts, shown, addMode);
  PrefixRecord& record = ThePrefixTable().records(q);
  record.recordNumber = static_cast<std::int16_t>(q);
  record.prefix = FixedWidthText(TypedPart(texts[kPrefixField]), kPrefixWidth);
  record.country = FixedWidthText(TypedPart(texts[kCountryField]), kCountryWidth);
  record.continent = FixedWidthText(TypedPart(texts[kContinentField]), kContinentWidth);
  record.zone = numbers.zone;
  record.latitude = numbers.latitude;
  record.longitude = numbers.longitude;
  BuildDisplayLine(q);
}

void ShowStoredRecord(int q, RecordFieldTexts& texts, bool addMode) {
  if (addMode)
    EmptyFieldTexts(texts);
  else
    StoredFieldTexts(q, texts);
  ShowRecordFields(texts);
}

}  // namespace

RecordEditEnd EditRecord(bool addMode, int q) {
  const PrefixTable& table = ThePrefixTable();
  const bool validIndex =
      addMode ? q == table.recordCount + 1 && q <= kMaxPrefixRecords : q >= 1 && q <= table.recordCount;
  if (!validIndex) {
    // No entry to show or fill: nothing may change.
    Beep();
    return RecordEditEnd::Left;
  }

  OpenRecordWindow();
  RecordFieldTexts texts;
  ShowStoredRecord(q, texts, addMode);
  const std::string prefixBefore = TypedPart(texts[kPrefixField]);

  while (true) {
    if (!addMode) {
      const PromptAnswer answer = AskWhatToDo();
      if (answer == PromptAnswer::leave) {
        SetNormalColours();
        return RecordEditEnd::Left;
      }
      if (answer == PromptAnswer::continueSearch) return RecordEditEnd::ContinueSearch;
      if (answer == PromptAnswer::remove) {
        DeleteEntry(q);
        return RecordEditEnd::Deleted;
      }
    }

    PadFieldTexts(texts);
    const RecordFieldTexts shown = texts;
    ShowRecordFields(texts);
    const FormExit exit = EditFormFields(texts, [&](const RecordFieldTexts& edited) {
      return FieldOfDamagedValue(NumbersToStore(q, edited, shown, addMode));
    });
    ShowCursor(false);

    if (exit == FormExit::accepted) {
      StoreFields(q, texts, shown, addMode);
      if (!addMode) {
        ClearWorkArea();
        DrawOuterFrame();
        bool sortRequested = TypedPart(texts[kPrefixField]) != prefixBefore;
        SavePrefixTable(sortRequested);
      }
      return RecordEditEnd::Stored;
    }
    if (addMode) return RecordEditEnd::Left;
    ClearRecordWindow();
    ShowStoredRecord(q, texts, addMode);
  }
}
