#pragma once
// NOAA's daily text bulletins of solar activity: the geophysical alert ("wwv.txt": the day's
// 10.7 cm solar flux, the planetary A index and the latest K index) and the daily solar data
// table ("DSD.txt": one line a day, the last one the latest, with its flux). The values are
// kept with the UTC date they are for.
#include <optional>
#include <string>
#include <string_view>

struct SolarDate {
  int year = 0;
  int month = 0;  // 1 ... 12
  int day = 0;    // 1 ... 31
  friend bool operator==(const SolarDate&, const SolarDate&) = default;
};

// "2023-05-03".
std::string SolarDateText(const SolarDate& date);
// The date of "YYYY-MM-DD"; nullopt for any other text or a day the calendar does not have.
std::optional<SolarDate> ReadSolarDate(std::string_view text);
// Days from `from` to `to` (negative when `to` comes first).
int DaysBetween(const SolarDate& from, const SolarDate& to);

// One value of a bulletin: as written ("2.33") and as a number.
struct SolarValue {
  std::string text;
  float value = 0;
  SolarDate date;
};

enum class BulletinKind { kUnknown, kGeophysicalAlert, kDailySolarData };

struct SolarBulletin {
  BulletinKind kind = BulletinKind::kUnknown;
  std::optional<SolarValue> flux;    // solar flux units
  std::optional<SolarValue> aIndex;  // planetary A index (the alert only)
  std::optional<SolarValue> kIndex;  // planetary K index (the alert only)
};

// Reads either bulletin from its text; kUnknown when it is neither. A value the bulletin does
// not give, or gives in a form that is not a number, is left out.
SolarBulletin ReadSolarBulletin(std::string_view text);
