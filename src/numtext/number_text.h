#pragma once
// The program-wide rules for turning numbers into text and typed text into numbers.
#include <cstdint>
#include <string>

// A number written with at most 7 significant digits: "-" before a negative value, no zero
// before the point (".5"), no trailing zeros, no point when whole; exponent form
// ("1.234568E+07") for magnitudes of 10 000 000 and above and for very small magnitudes.
std::string NumberText(double value);

// A number shown on its own on the screen or the printer: NumberText with one blank before a
// non-negative value and one blank after every value (" 45 ", "-3 ").
std::string ShownNumber(double value);

// A number placed by a pattern: "###" (whole, right-aligned in 3 columns), "#####," (whole,
// right-aligned in 6 columns with commas between thousands), "###.#" (one decimal, 5 columns).
// The value is rounded to the shown decimals, halves to even; a value too wide is written in
// full preceded by "%". "&" places a text unchanged (see PatternText).
std::string PatternNumber(const std::string& pattern, double value);
std::string PatternText(const std::string& text);

// Rounding of a real to a whole number.
double RoundHalfEven(double value);  // nearest, halves to the even neighbour
double FloorValue(double value);     // largest whole number not above
double CutValue(double value);       // towards zero
// Nearest 16-bit integer, halves to even; out-of-range and NaN values are clamped (NaN gives 0).
std::int16_t RoundToInt16(double value);

// The numeric value of a typed text: the number formed by its leading characters (an optional
// minus sign, digits and at most one decimal point); 0 when it does not begin with one.
double NumericValue(const std::string& text);
