#pragma once
// The rule a time-zone file ends with, in the POSIX TZ form tzdata writes there:
// "GMT0BST,M3.5.0/1,M10.5.0" or "<-04>4<-03>,M9.1.6/24,M4.1.6/24". Offsets in the text are
// west positive; here every offset is seconds EAST of UTC (local time minus UTC).
#include <cstdint>
#include <optional>
#include <string>

// One change of the rule: "Mm.w.d" (week w, 5 the last, of month m, weekday d, 0 Sunday),
// "Jn" (day 1 ... 365, February 29 never counted) or "n" (day 0 ... 365), at a local time.
struct ZoneRuleDay {
  enum class Kind { kMonthWeekDay, kJulianNoLeap, kZeroBasedDay };
  Kind kind = Kind::kMonthWeekDay;
  int month = 0;
  int week = 0;
  int weekday = 0;
  int day = 0;                      // of the two day forms
  std::int64_t secondOfDay = 7200;  // local time of the change; may be below 0 or past 24 h
};

struct ZoneRuleText {
  std::string standardName;  // "GMT", "-04"
  std::int64_t standardOffset = 0;
  bool hasSummer = false;
  std::string summerName;
  std::int64_t summerOffset = 0;
  ZoneRuleDay summerStart;  // in standard time
  ZoneRuleDay summerEnd;    // in summer time
};

// The rule of the text; no value when it is not one.
std::optional<ZoneRuleText> ReadZoneRuleText(const std::string& text);

// The time of one moment under a rule.
struct ZoneClock {
  std::int64_t offset = 0;          // seconds east of UTC
  std::int64_t standardOffset = 0;  // of the zone's standard time, seconds east
  bool summer = false;
  std::string name;  // "BST", "-03"
};

ZoneClock ZoneClockUnderRule(const ZoneRuleText& rule, std::int64_t utcSeconds);

// Days from 1970-01-01 to the date (proleptic Gregorian), and the date of such a day.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);
void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day);
