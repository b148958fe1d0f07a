/*
 * Turns a WWV or WCY line into a bulletin by checking its start, splitting what follows the first
 * colon into words and looking up each value by its name. A value that is absent or out of range
 * is left empty without spoiling the others.
 */
#include "cluster/cluster_solar_line.h"

#include <string>
#include <vector>

#include "base/text.h"
#include "numtext/plain_text.h"
#include "propagation/solar_activity.h"
#include "propagation/solar_bulletin_check.h"

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && SameIgnoringCase(text.substr(0, start.size()), start);
}

// The number after "NAME=" in a word such as "SFI=150,"; nullopt when it does not read or lies
// outside lowest ... highest.
std::optional<SolarValue> ValueNamed(const std::vector<std::string_view>& words, std::string_view name, float lowest,
                                     float highest, const SolarDate& today) {
  for (std::string_view word : words) {
    // The name must start the word, so "expK=0" is not taken for K= nor "SA=low" for A=. A bare
    // "K=" with nothing after it is passed over.
    if (word.size() <= name.size() || !SameIgnoringCase(word.substr(0, name.size()), name)) continue;
    word.remove_prefix(name.size());
    while (!word.empty() && (word.back() == ',' || word.back() == ';')) word.remove_suffix(1);
    double number = 0;
    // The first word that carries the name and some text decides; a bad value there ends the
    // search, even if a later word repeats the name.
    if (word.empty() || !ReadDecimalNumber(word, number) || number < lowest || number > highest) return std::nullopt;
    return SolarValue{std::string(word), static_cast<float>(number), today};
  }
  return std::nullopt;
}

}  // namespace

std::optional<SolarBulletin> ReadClusterSolarLine(std::string_view line, const SolarDate& today) {
  if (!StartsWithIgnoringCase(line, "WWV de ") && !StartsWithIgnoringCase(line, "WCY de ")) return std::nullopt;
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> words = WordsOf(line.substr(colon + 1));
  SolarBulletin bulletin;
  bulletin.kind = BulletinKind::kGeophysicalAlert;
  // The ranges solar keeps a bulletin's values in, the flux's being what the forecasts take.
  bulletin.flux = ValueNamed(words, "SFI=", MinimumSolarFlux, MaximumSolarFlux, today);
  bulletin.aIndex = ValueNamed(words, "A=", 0, kMaximumAIndex, today);
  bulletin.kIndex = ValueNamed(words, "K=", 0, kMaximumKIndex, today);
  // One usable value is enough for a bulletin.
  if (!bulletin.flux && !bulletin.aIndex && !bulletin.kIndex) return std::nullopt;
  return bulletin;
}
