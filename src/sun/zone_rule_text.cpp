#include "sun/zone_rule_text.h"

#include <cctype>

#include "base/calendar.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

struct Cursor {
  const std::string& text;
  std::size_t at = 0;
  bool End() const { return at >= text.size(); }
  char Peek() const { return End() ? '\0' : text[at]; }
};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A zone name: three or more letters, or anything but ">" between "<" and ">".
bool ReadName(Cursor& cursor, std::string& name) {
  name.clear();
  if (cursor.Peek() == '<') {
    ++cursor.at;
    while (!cursor.End() && cursor.Peek() != '>') name += cursor.text[cursor.at++];
    if (cursor.End()) return false;
    ++cursor.at;
  } else {
    while (IsAsciiLetter(cursor.Peek())) name += cursor.text[cursor.at++];
  }
  return name.size() >= 3;
}

// Up to `most` digits as a number; false when there is none.
bool ReadNumber(Cursor& cursor, int most, std::int64_t& value) {
  value = 0;
  int digits = 0;
  while (digits < most && IsAsciiDigit(cursor.Peek())) {
    value = value * 10 + (cursor.text[cursor.at++] - '0');
    ++digits;
  }
  return digits > 0;
}

// [+-]hh[:mm[:ss]] as seconds, the sign kept as written.
bool ReadTime(Cursor& cursor, std::int64_t& seconds) {
  int sign = 1;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') sign = cursor.text[cursor.at++] == '-' ? -1 : 1;
  std::int64_t hours = 0, minutes = 0, rest = 0;
  if (!ReadNumber(cursor, 3, hours) || hours > 167) return false;
  if (cursor.Peek() == ':') {
    ++cursor.at;
    if (!ReadNumber(cursor, 2, minutes) || minutes > 59) return false;
    if (cursor.Peek() == ':') {
      ++cursor.at;
      if (!ReadNumber(cursor, 2, rest) || rest > 59) return false;
    }
  }
  seconds = sign * (hours * 3600 + minutes * 60 + rest);
  return true;
}

bool ReadDay(Cursor& cursor, ZoneRuleDay& day) {
  std::int64_t a = 0, b = 0, c = 0;
  if (cursor.Peek() == 'M') {
    ++cursor.at;
    if (!ReadNumber(cursor, 2, a) || cursor.Peek() != '.') return false;
    ++cursor.at;
    if (!ReadNumber(cursor, 1, b) || cursor.Peek() != '.') return false;
    ++cursor.at;
    if (!ReadNumber(cursor, 1, c)) return false;
    if (a < 1 || a > 12 || b < 1 || b > 5 || c > 6) return false;
    day.kind = ZoneRuleDay::Kind::kMonthWeekDay;
    day.month = static_cast<int>(a);
    day.week = static_cast<int>(b);
    day.weekday = static_cast<int>(c);
  } else {
    const bool julian = cursor.Peek() == 'J';
    if (julian) ++cursor.at;
    if (!ReadNumber(cursor, 3, a) || a > 365 || (julian && a < 1)) return false;
    day.kind = julian ? ZoneRuleDay::Kind::kJulianNoLeap : ZoneRuleDay::Kind::kZeroBasedDay;
    day.day = static_cast<int>(a);
  }
  day.secondOfDay = 7200;
  if (cursor.Peek() == '/') {
    ++cursor.at;
    if (!ReadTime(cursor, day.secondOfDay)) return false;
  }
  return true;
}

// The day of the change in that year, as days from 1970-01-01.
std::int64_t DayOfChange(const ZoneRuleDay& day, std::int64_t year) {
  switch (day.kind) {
    case ZoneRuleDay::Kind::kZeroBasedDay: return DaysFromCivil(year, 1, 1) + day.day;
    case ZoneRuleDay::Kind::kJulianNoLeap: {
      // Day 60 is March 1 in every year.
      const bool leap = IsLeapYear(static_cast<int>(year));
      return DaysFromCivil(year, 1, 1) + day.day - 1 + (leap && day.day >= 60 ? 1 : 0);
    }
    case ZoneRuleDay::Kind::kMonthWeekDay: break;
  }
  const std::int64_t first = DaysFromCivil(year, day.month, 1);
  const std::int64_t firstWeekday = ((first % 7) + 11) % 7;  // 1970-01-01 was a Thursday (4)
  std::int64_t date = first + (day.weekday - firstWeekday + 7) % 7 + 7 * (day.week - 1);
  const int length = DaysInMonth(day.month, static_cast<int>(year));
  while (date >= first + length) date -= 7;
  return date;
}

}  // namespace

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

std::optional<ZoneRuleText> ReadZoneRuleText(const std::string& text) {
  Cursor cursor{text};
  ZoneRuleText rule;
  std::int64_t west = 0;
  if (!ReadName(cursor, rule.standardName) || !ReadTime(cursor, west)) return std::nullopt;
  rule.standardOffset = -west;
  if (cursor.End()) return rule;
  if (!ReadName(cursor, rule.summerName)) return std::nullopt;
  rule.hasSummer = true;
  rule.summerOffset = rule.standardOffset + 3600;
  if (cursor.Peek() != ',' && !cursor.End()) {
    if (!ReadTime(cursor, west)) return std::nullopt;
    rule.summerOffset = -west;
  }
  if (cursor.Peek() != ',') return std::nullopt;  // tzdata always writes the two changes
  ++cursor.at;
  if (!ReadDay(cursor, rule.summerStart) || cursor.Peek() != ',') return std::nullopt;
  ++cursor.at;
  if (!ReadDay(cursor, rule.summerEnd) || !cursor.End()) return std::nullopt;
  return rule;
}

ZoneClock ZoneClockUnderRule(const ZoneRuleText& rule, std::int64_t utcSeconds) {
  ZoneClock clock;
  clock.offset = rule.standardOffset;
  clock.name = rule.standardName;
  // Of a rule whose "summer" offset is the lower one (tzdata's negative summer time, as in
  // Dublin), the lower offset is taken as the standard one.
  clock.standardOffset =
      rule.hasSummer && rule.summerOffset < rule.standardOffset ? rule.summerOffset : rule.standardOffset;
  if (!rule.hasSummer) return clock;
  std::int64_t year = 0;
  int month = 0, day = 0;
  const std::int64_t localDays = (utcSeconds + rule.standardOffset) / kSecondsPerDay -
                                 ((utcSeconds + rule.standardOffset) % kSecondsPerDay < 0 ? 1 : 0);
  CivilFromDays(localDays, year, month, day);
  // The changes of the year before, this one and the next, so that a period over New Year
  // (the southern summer) is found from either side.
  for (std::int64_t y = year - 1; y <= year + 1; ++y) {
    const std::int64_t start =
        DayOfChange(rule.summerStart, y) * kSecondsPerDay + rule.summerStart.secondOfDay - rule.standardOffset;
    std::int64_t end = DayOfChange(rule.summerEnd, y) * kSecondsPerDay + rule.summerEnd.secondOfDay - rule.summerOffset;
    if (end <= start)
      end = DayOfChange(rule.summerEnd, y + 1) * kSecondsPerDay + rule.summerEnd.secondOfDay - rule.summerOffset;
    if (utcSeconds >= start && utcSeconds < end) {
      clock.offset = rule.summerOffset;
      clock.name = rule.summerName;
      clock.summer = true;
      return clock;
    }
  }
  return clock;
}
