#pragma once
// The numbers the record form stores from its zone, latitude and longitude texts.
#include <cstdint>
#include <string>

// The leading decimal number of the text (leading blanks skipped; optional sign, digits,
// decimal point, exponent); reading stops at the first character that cannot continue it,
// and a text that does not begin with a number gives 0.
double RecordFieldValue(const std::string& text);

// The zone of a text: the value rounded to the nearest integer, halves to even; a value
// outside the 16-bit range is held at -32768 or 32767 rather than wrapped.
std::int16_t ZoneValue(const std::string& text);

// A zone the form's 2-character field can hold, -9 ... 99 (real zones run from 1 to 90); any
// other comes only from a damaged file.
bool IsZoneInField(std::int16_t zone);

// Latitude or longitude degrees of a text; a value beyond the 32-bit range is held at the
// largest finite value of its sign.
float DegreesValue(const std::string& text);
