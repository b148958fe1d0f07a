#pragma once
// The UTC hour as the forecasts hold it. (The summer-time rule of Config.dat decides no hour:
// the clock gives UTC; the rule is only kept and shown by the set-up dialog.)
#include <string>

// A UTC hour and its two-digit text ("04", "22").
struct UtcHour {
  float hour = 0;  // whole number 0 ... 23
  std::string text;
};

// A whole UTC hour 0 ... 23 with its two-digit text; an hour out of range is taken round the
// clock by whole days.
UtcHour UtcHourOf(int hour);
