#include "tools/calc/kilometres.h"

#include <cctype>

#include "numtext/number_text.h"
#include "base/text.h"

namespace {
const std::string kMiles = "Miles";
const std::string kStatute = "Statute ";

// The whole miles written before "Miles" at `word` ("3,534 Statute Miles", "2429 Miles"); false
// when no figure stands there.
bool MilesBefore(const std::string& line, std::size_t word, float& miles) {
  std::size_t end = word;
  if (end >= kStatute.size() && line.compare(end - kStatute.size(), kStatute.size(), kStatute) == 0) {
    end -= kStatute.size();
  }
  while (end > 0 && line[end - 1] == ' ') --end;
  std::string digits;
  std::size_t start = end;
  for (; start > 0 && (std::isdigit(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == ','); --start) {
    if (line[start - 1] != ',') digits.insert(digits.begin(), line[start - 1]);
  }
  if (digits.empty()) return false;
  miles = static_cast<float>(NumericValue(digits));
  return true;
}
}  // namespace

std::string WithKilometres(const std::string& line, const CalcSession& session) {
  if (!session.km) return line;
  std::string result = line;
  for (std::size_t word = result.find(kMiles); word != std::string::npos; word = result.find(kMiles, word + 1)) {
    float miles = 0;
    if (!MilesBefore(result, word, miles)) continue;
    const std::string kilometres = " (" + Trim(PatternNumber("#####,", Kilometres(miles))) + " km)";
    result.insert(word + kMiles.size(), kilometres);
  }
  return result;
}

CalcJson PathJson(float bearing, float miles, const CalcSession& session) {
  CalcJson path = {{"bearing", bearing}, {"miles", miles}};
  if (session.km) path["km"] = Kilometres(miles);
  return path;
}
