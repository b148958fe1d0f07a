#pragma once
// The date the sun-dependent forecasts and tables are computed for. It carries no year: every
// date lies in the current year, whose calendar tables were fixed at start-up.

#include "numtext/number_text.h"

// All three hold whole values, as 32-bit reals.
struct CalculationDate {
  float month = 1;      // 1 ... 12
  float day = 1;        // day of the month, 1 ... 31
  float dayOfYear = 1;  // daysBeforeMonth(month) + day
};

// The month of the date as a whole number 1 ... 12.
inline int MonthOf(const CalculationDate& date) { return static_cast<int>(RoundHalfEven(date.month)); }
