#pragma once
// The solar flux a forecast screen offers in its entry field: the one kept in Solar.dat (by
// tarvolin-calc solar), while it is fresh.
#include <optional>
#include <string>

#include "base/calendar_date.h"
#include "propagation/solar_data_file.h"

// A kept flux is offered for its own day and up to this many days after it.
inline constexpr int kOfferedFluxDays = 3;

// The kept flux as the field shows it (its whole number, "148") when it is for today or at
// most kOfferedFluxDays before, and the entry would take it (65 ... 350); none otherwise, a
// flux dated after today included.
std::optional<std::string> OfferedFlux(const SolarData& kept, const CalendarDate& today);
