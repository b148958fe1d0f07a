#pragma once
// Confirming or changing the calculation date, and the present UTC hour.
#include <optional>

#include "sun/calculation_date.h"
#include "sun/summer_time.h"

// Shows "Calculation Date is Jun 15" for today's date (system clock, UTC) and waits: Enter accepts
// it, C asks for a new month ("Mon (1-12):") and then a new day ("DAY (1 - 30):"), Esc leaves.
// A typed value outside its limits (its leading number; a lone "." or "-" is 0) beeps and is
// asked again. Esc in
// the month field keeps the whole date; Esc in the day field keeps the new month and the old
// day, even one the month does not have (Feb 31 after Jan 31 and month 2, day of year 62).
// Gives after Enter the month, day and day of year of the current year; nothing after Esc.
// The work area is cleared either way.
std::optional<CalculationDate> EnterCalculationDate();

// The present UTC hour (whole number 0 ... 23) and its two-digit text, from the system clock's
// UTC: the machine knows UTC, so neither the home longitude nor the summer-time rule enters.
UtcHour CurrentUtcHour();
