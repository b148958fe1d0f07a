#pragma once
// The unit distances are shown in: statute miles, as every figure is computed, or kilometres
// converted from the whole miles a report would show, so a distance in kilometres is the same
// figure whichever program shows it.
#include <string>

enum class DistanceUnit { kStatuteMiles, kKilometres };

inline constexpr double kKilometresPerMile = 1.609344;  // one statute mile, exactly

// Whole kilometres of a distance in statute miles, halves to the even neighbour. NaN and the
// infinities pass through.
float Kilometres(float miles);

// A distance in statute miles as the unit shows it: unchanged, or Kilometres.
float DistanceInUnit(float miles, DistanceUnit unit);

// The word after a distance: the miles word the line uses ("Statute Miles" or "Miles") for
// miles, "km" for kilometres.
std::string DistanceWord(DistanceUnit unit, const std::string& milesWord);

// DistanceWord padded with blanks to at least the miles word's width, for a word in the middle
// of a line: what follows it stays in its column.
std::string DistanceWordInColumns(DistanceUnit unit, const std::string& milesWord);
