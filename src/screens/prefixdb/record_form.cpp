/*
 * Turns a table entry into the six texts of the form and draws them with their labels. The texts
 * live in the caller's array: it is filled from an entry or with underscores, padded to full width
 * before editing, and drawn whole or one field at a time. Screen functions number the fields from
 * 1, while the array and the widths count from 0.
 */
#include "screens/prefixdb/record_form.h"

#include <array>

#include "geo/place_on_globe.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"
#include "prefixdb/prefix_table.h"
#include "prefixdb/record_field_value.h"
#include "ui/field_editor.h"
#include "ui/labels.h"
#include "ui/window.h"

namespace {

constexpr int kWindowLeft = 17;
constexpr int kWindowTop = 5;
constexpr int kWindowRight = 63;
constexpr int kWindowBottom = 17;
constexpr int kFirstFieldRow = 6;
constexpr int kFieldRowStep = 2;
constexpr int kLastFieldRow = kFirstFieldRow + kFieldRowStep * (kRecordFieldCount - 1);  // 16
constexpr char kUnderscore = '_';

// Takes the index from 0, unlike FieldLabel; at() throws when it is out of range.
std::size_t WidthOf(int index) {
  return static_cast<std::size_t>(RecordFieldWidths.at(static_cast<std::size_t>(index)));
}

// The text of a stored number, or "---" (cut to the field) for a damaged one.
std::string NumberOrMark(bool usable, double value) { return usable ? NumberText(value) : kNoFigure; }

// The label of field 1..6.
const std::string& FieldLabel(int field) {
  static const std::array<const std::string*, kRecordFieldCount> labels = {
      &kPrefixLabel, &kCountryLabel, &kZoneLabel, &kContinentLabel, &kLatitudeLabel, &kLongitudeLabel};
  return *labels.at(static_cast<std::size_t>(field - 1));
}

}  // namespace

// Field 1 is on row 6 and field 6 on row 16, with a blank row between neighbours.
int FormFieldRow(int field) { return kFirstFieldRow + kFieldRowStep * (field - 1); }

void OpenRecordWindow() { OpenWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom); }

// Covers columns 18 to 62 and rows 6 to 16, which leaves the window's border standing.
void ClearRecordWindow() { ClearWindow(kFormLabelColumn, kFirstFieldRow, kWindowRight - 1, kLastFieldRow); }

void StoredFieldTexts(int q, RecordFieldTexts& texts) {
  const PrefixRecord& record = ThePrefixTable().records(q);
  // The order must be that of RecordFieldWidths, because the loop below cuts by index.
  texts = {Trim(record.prefix),
           Trim(record.country),
           NumberOrMark(IsZoneInField(record.zone), record.zone),
           Trim(record.continent),
           NumberOrMark(IsLatitudeOnGlobe(record.latitude), record.latitude),
           NumberOrMark(IsLongitudeOnGlobe(record.longitude), record.longitude)};
  // The size test matters: resize alone would lengthen a short text with null characters. Here
  // "---" in the zone field becomes "--".
  for (int i = 0; i < kRecordFieldCount; ++i)
    if (texts[static_cast<std::size_t>(i)].size() > WidthOf(i)) texts[static_cast<std::size_t>(i)].resize(WidthOf(i));
}

void EmptyFieldTexts(RecordFieldTexts& texts) {
  for (int i = 0; i < kRecordFieldCount; ++i) texts[static_cast<std::size_t>(i)].assign(WidthOf(i), kUnderscore);
}

void PadFieldTexts(RecordFieldTexts& texts) {
  // One resize both cuts and fills: "K" in the prefix field becomes "K___".
  for (int i = 0; i < kRecordFieldCount; ++i) texts[static_cast<std::size_t>(i)].resize(WidthOf(i), kUnderscore);
}

// Sets the colours itself, so the editor can call it alone after each change to a text.
void ShowFieldText(int field, const std::string& text) {
  SetWindowColours();
  WriteTextAt(FormFieldRow(field), kFormTextColumn, text);
}

void ShowRecordFields(const RecordFieldTexts& texts) {
  SetWindowColours();
  for (int field = 1; field <= kRecordFieldCount; ++field) {
    WriteTextAt(FormFieldRow(field), kFormLabelColumn, FieldLabel(field));
    ShowFieldText(field, texts[static_cast<std::size_t>(field - 1)]);
  }
}
