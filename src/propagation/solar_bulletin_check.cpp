#include "propagation/solar_bulletin_check.h"

#include <optional>

#include "base/text.h"
#include "numtext/number_text.h"
#include "propagation/solar_activity.h"

namespace {

struct CheckedValue {
  const char* name;
  const std::optional<SolarValue>* value;
  float lowest;
  float highest;
};

bool InRange(const SolarValue& value, float lowest, float highest) {
  return value.value >= lowest && value.value <= highest;  // false for NaN
}

}  // namespace

std::string RefusedBulletinReason(const SolarBulletin& bulletin, const SolarDate& today) {
  const CheckedValue values[] = {{"solar flux", &bulletin.flux, MinimumSolarFlux, MaximumSolarFlux},
                                 {"A index", &bulletin.aIndex, 0.0f, kMaximumAIndex},
                                 {"K index", &bulletin.kIndex, 0.0f, kMaximumKIndex}};
  for (const CheckedValue& checked : values) {
    if (!*checked.value) continue;
    const SolarValue& value = **checked.value;
    if (DaysBetween(today, value.date) > 1) {
      return "the bulletin is for " + SolarDateText(value.date) + ", more than a day after today, " +
             SolarDateText(today);
    }
  }
  for (const CheckedValue& checked : values) {
    if (!*checked.value) continue;
    const SolarValue& value = **checked.value;
    if (!InRange(value, checked.lowest, checked.highest)) {
      return std::string("the bulletin's ") + checked.name + " " + QuotedInput(value.text) + " is outside " +
             NumberText(checked.lowest) + " ... " + NumberText(checked.highest);
    }
  }
  return "";
}
