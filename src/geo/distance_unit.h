#pragma once
// The unit distances are shown in: statute miles, as every figure is computed, or kilometres
// converted from the whole miles a report would show, so a distance in kilometres is the same
// figure whichever program shows it; or the miles with those kilometres beside them.
#include <string>

enum class DistanceUnit {
  kStatuteMiles,
  kKilometres,
  kMilesAndKilometres,  // "3,534 Statute Miles (5,687 km)", as tarvolin-calc --km writes them
};

inline constexpr double kKilometresPerMile = 1.609344;  // one statute mile, exactly

// Whole kilometres of a distance in statute miles, halves to the even neighbour. NaN and the
// infinities pass through.
float Kilometres(float miles);

// A distance in statute miles as the unit shows it: unchanged (also beside kilometres), or
// Kilometres.
float DistanceInUnit(float miles, DistanceUnit unit);

// The word after a distance: the miles word the line uses ("Statute Miles" or "Miles") for
// miles (also beside kilometres), "km" for kilometres.
std::string DistanceWord(DistanceUnit unit, const std::string& milesWord);

// DistanceWord padded with blanks to at least the miles word's width, for a word in the middle
// of a line: what follows it stays in its column.
std::string DistanceWordInColumns(DistanceUnit unit, const std::string& milesWord);

// What follows the miles word of a whole-miles distance: " (5,687 km)" for kMilesAndKilometres,
// nothing for the other units or for a figure that cannot be computed.
std::string KilometresBeside(float miles, DistanceUnit unit);
