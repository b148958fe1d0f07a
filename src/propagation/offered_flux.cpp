#include "propagation/offered_flux.h"

#include <cmath>

#include "propagation/solar_activity.h"

std::optional<std::string> OfferedFlux(const SolarData& kept, const CalendarDate& today) {
  if (!kept.flux) return std::nullopt;
  const int age = DaysBetween(kept.flux->date, SolarDate{today.year, today.month, today.day});
  if (age < 0 || age > kOfferedFluxDays) return std::nullopt;
  const float whole = std::floor(kept.flux->value);
  if (!std::isfinite(whole) || !IsAcceptedFlux(whole)) return std::nullopt;
  return std::to_string(static_cast<int>(whole));
}
