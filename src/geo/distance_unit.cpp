#include "geo/distance_unit.h"

#include <cmath>

#include "numtext/number_text.h"

namespace {
const std::string kKilometreWord = "km";
}  // namespace

float Kilometres(float miles) { return static_cast<float>(RoundHalfEven(double(miles) * kKilometresPerMile)); }

float DistanceInUnit(float miles, DistanceUnit unit) {
  return unit == DistanceUnit::kKilometres ? Kilometres(miles) : miles;
}

std::string DistanceWord(DistanceUnit unit, const std::string& milesWord) {
  return unit == DistanceUnit::kKilometres ? kKilometreWord : milesWord;
}

std::string DistanceWordInColumns(DistanceUnit unit, const std::string& milesWord) {
  std::string word = DistanceWord(unit, milesWord);
  if (word.size() < milesWord.size()) word.resize(milesWord.size(), ' ');
  return word;
}

std::string KilometresBeside(float miles, DistanceUnit unit) {
  if (unit != DistanceUnit::kMilesAndKilometres || !std::isfinite(miles)) return "";
  const std::string figure = PatternNumber("#####,", Kilometres(miles));
  return " (" + figure.substr(figure.find_first_not_of(' ')) + " " + kKilometreWord + ")";
}
