#pragma once
// Summer time under the configured rule, and the UTC hour as the forecasts hold it.
// Rules: "U" (North America), "E" (Europe); any other rule text ("N") has no summer time.
#include <optional>
#include <string>

// The days summer time starts and ends in one year; both days belong to summer time.
struct SummerTimePeriod {
  int startMonth = 0;  // 1 ... 12
  int startDay = 0;    // day of the month
  int endMonth = 0;
  int endDay = 0;
};

// Summer time of `year` under `rule`. 1990 ... 2009 come from the table of that era: "U" first
// Sunday of April to last Sunday of October, "E" last Sunday of March to last Sunday of
// September. Other years follow today's rules: "U" second Sunday of March to first Sunday of
// November, "E" last Sunday of March to last Sunday of October (years beyond +-32767 count as
// +-32767). No value for a rule other than "U" or "E".
std::optional<SummerTimePeriod> SummerTimeTable(int year, const std::string& rule);

// A UTC hour and its two-digit text ("04", "22").
struct UtcHour {
  float hour = 0;  // whole number 0 ... 23
  std::string text;
};

// A whole UTC hour 0 ... 23 with its two-digit text; an hour out of range is taken round the
// clock by whole days.
UtcHour UtcHourOf(int hour);
