#pragma once
// The six-field form of one prefix record in its window: prefix, country, zone, continent,
// latitude and longitude, each with its label and its field text.
#include <array>
#include <string>

inline constexpr int kRecordFieldCount = 6;
// Field widths in form order.
inline constexpr std::array<int, kRecordFieldCount> RecordFieldWidths = {4, 28, 2, 10, 8, 8};

inline constexpr int kFormLabelColumn = 18;
inline constexpr int kFormTextColumn = 32;

// Field texts in form order (index 0 is field 1).
using RecordFieldTexts = std::array<std::string, kRecordFieldCount>;

// Screen row of field 1..6.
int FormFieldRow(int field);

// The window of the form, in the window colours.
void OpenRecordWindow();
// Blanks the inside of the form window.
void ClearRecordWindow();

// The texts of table entry q: trimmed prefix, country and continent, the zone in decimal, and
// latitude and longitude as number texts; each cut to its field's width. A damaged zone or
// coordinate shows as "---" (the zone's field "--"), so the operator sees it must be typed anew.
void StoredFieldTexts(int q, RecordFieldTexts& texts);
// Each field its width in underscores, for a new record.
void EmptyFieldTexts(RecordFieldTexts& texts);
// Each text cut to its width, then filled with underscores to it.
void PadFieldTexts(RecordFieldTexts& texts);

// The six labels and texts in the window colours.
void ShowRecordFields(const RecordFieldTexts& texts);
// One field's text at its place, in the window colours.
void ShowFieldText(int field, const std::string& text);
