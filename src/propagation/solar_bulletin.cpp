#include "propagation/solar_bulletin.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <vector>

#include "base/calendar.h"
#include "numtext/plain_text.h"

namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// A non-negative number as bulletins write them ("148", "2.33"), a final "." allowed.
std::optional<SolarValue> ReadValue(std::string_view text, const SolarDate& date) {
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  double value = 0;
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || !ReadDecimalNumber(text, value) ||
      value > 10000) {
    return std::nullopt;
  }
  return SolarValue{std::string(text), static_cast<float>(value), date};
}

int MonthOfName(std::string_view name) {
  if (name.size() < 3) return 0;
  for (int m = 1; m <= 12; ++m) {
    if (SameIgnoringCase(name.substr(0, 3), MonthName(m))) return m;
  }
  return 0;
}

// The ranges first: the calendar's day holds only 0 ... 255, so day 1040 would pass as day 16.
bool IsDate(const SolarDate& date) {
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
    return false;
  }
  const std::chrono::year_month_day ymd{std::chrono::year{date.year}, std::chrono::month(unsigned(date.month)),
                                        std::chrono::day(unsigned(date.day))};
  return ymd.ok();
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The word after `marker` in the line; empty when there is none.
std::string_view WordAfter(std::string_view line, std::string_view marker) {
  const std::size_t at = line.find(marker);
  if (at == std::string_view::npos) return {};
  const std::vector<std::string_view> words = WordsOf(line.substr(at + marker.size()));
  return words.empty() ? std::string_view() : words[0];
}

// "DD Month" after `marker` in the line, in the year of the bulletin's issue (a December day
// issued in January is of the year before); none when the line has no such day.
std::optional<SolarDate> DayAfter(std::string_view line, std::string_view marker, const SolarDate& issued) {
  const std::size_t at = line.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> words = WordsOf(line.substr(at + marker.size()));
  SolarDate date;
  if (words.size() < 2 || !ReadWholeNumber(words[0], date.day)) return std::nullopt;
  date.month = MonthOfName(words[1]);
  date.year = issued.year;
  if (date.month == 12 && issued.month == 1) --date.year;
  return date;
}

// ":Issued: 2023 May 03 2110 UTC": the alert's date of issue (all 0 without that line).
SolarDate IssuedDate(const std::vector<std::string_view>& lines) {
  SolarDate issued;
  for (std::string_view line : lines) {
    if (line.rfind(":Issued:", 0) != 0) continue;
    const std::vector<std::string_view> words = WordsOf(line.substr(8));
    if (words.size() >= 3 && ReadWholeNumber(words[0], issued.year) && ReadWholeNumber(words[2], issued.day)) {
      issued.month = MonthOfName(words[1]);
    }
  }
  return issued;
}

SolarBulletin ReadAlert(const std::vector<std::string_view>& lines) {
  SolarBulletin bulletin;
  bulletin.kind = BulletinKind::kGeophysicalAlert;
  const SolarDate issued = IssuedDate(lines);
  std::optional<SolarDate> indicesDay;
  for (std::string_view line : lines) {
    // "Solar-terrestrial indices for 03 May follow."; the last such line counts.
    if (const std::optional<SolarDate> day = DayAfter(line, "indices for ", issued)) indicesDay = day;
  }
  const SolarDate date = indicesDay && indicesDay->month != 0 ? *indicesDay : issued;
  if (!IsDate(date)) return bulletin;
  for (std::string_view line : lines) {
    // "Solar flux 148 and estimated planetary A-index 8."
    if (Contains(line, "Solar flux ")) {
      bulletin.flux = ReadValue(WordAfter(line, "Solar flux "), date);
      if (Contains(line, "A-index ")) bulletin.aIndex = ReadValue(WordAfter(line, "A-index "), date);
    }
    // "The estimated planetary K-index at 2100 UTC on 03 May was 2.33.": the K index is of the
    // day it names, often the day after the flux's.
    if (Contains(line, "K-index") && Contains(line, " was ")) {
      const std::optional<SolarDate> kDay = DayAfter(line, " UTC on ", issued);
      bulletin.kIndex = ReadValue(WordAfter(line, " was "), kDay && IsDate(*kDay) ? *kDay : date);
    }
  }
  return bulletin;
}

// "2023 05 03  148  131 ...": the date and the 10.7 cm flux of the last day line.
SolarBulletin ReadDailyData(const std::vector<std::string_view>& lines) {
  SolarBulletin bulletin;
  bulletin.kind = BulletinKind::kDailySolarData;
  for (std::string_view line : lines) {
    if (line.empty() || line[0] == '#' || line[0] == ':') continue;
    const std::vector<std::string_view> words = WordsOf(line);
    SolarDate date;
    if (words.size() < 4 || words[0].size() != 4 || !ReadWholeNumber(words[0], date.year) ||
        !ReadWholeNumber(words[1], date.month) || !ReadWholeNumber(words[2], date.day) || !IsDate(date)) {
      continue;
    }
    bulletin.flux = ReadValue(words[3], date);
  }
  return bulletin;
}

}  // namespace

std::string SolarDateText(const SolarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
  return text;
}

std::optional<SolarDate> ReadSolarDate(std::string_view text) {
  SolarDate date;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !ReadWholeNumber(text.substr(0, 4), date.year) ||
      !ReadWholeNumber(text.substr(5, 2), date.month) || !ReadWholeNumber(text.substr(8, 2), date.day) ||
      !IsDate(date)) {
    return std::nullopt;
  }
  return date;
}

int DaysBetween(const SolarDate& from, const SolarDate& to) {
  const auto days = [](const SolarDate& date) {
    return std::chrono::sys_days(std::chrono::year_month_day{
        std::chrono::year{date.year}, std::chrono::month(unsigned(date.month)), std::chrono::day(unsigned(date.day))});
  };
  return static_cast<int>((days(to) - days(from)).count());
}

SolarBulletin ReadSolarBulletin(std::string_view text) {
  const std::vector<std::string_view> lines = LinesOf(text);
  for (std::string_view line : lines) {
    if (line.rfind(":Product:", 0) != 0) continue;
    if (Contains(line, "wwv.txt") || Contains(line, "Geophysical Alert")) return ReadAlert(lines);
    if (Contains(line, "DSD.txt") || Contains(line, "Daily Solar Data")) return ReadDailyData(lines);
  }
  return {};
}
