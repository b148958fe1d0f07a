#include "prefixdb/country_file_choice.h"

#include <cstdio>
#include <filesystem>

#include "files/file_names.h"
#include "prefixdb/call_resolver.h"

namespace {

bool IsDigitText(const std::string& text, std::size_t from, std::size_t count) {
  if (text.size() < from + count) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

std::string DateText(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace

std::string ChooseCountryFile(const std::string& given, const std::string& dataDirectory) {
  if (!given.empty()) return given;
  if (!dataDirectory.empty()) {
    const std::string name = ResolveFileName(kCountryFileName, dataDirectory);
    std::error_code ignored;
    const std::filesystem::path path = std::filesystem::path(dataDirectory) / name;
    if (std::filesystem::is_regular_file(path, ignored)) return path.string();
  }
  return kDefaultCtyPath;
}

std::optional<CalendarDate> CountryFileVersion(const std::string& text) {
  for (std::size_t at = text.find("=VER"); at != std::string::npos; at = text.find("=VER", at + 1)) {
    if (!IsDigitText(text, at + 4, 8) || IsDigitText(text, at + 12, 1)) continue;
    CalendarDate date;
    date.year = std::stoi(text.substr(at + 4, 4));
    date.month = std::stoi(text.substr(at + 8, 2));
    date.day = std::stoi(text.substr(at + 10, 2));
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) continue;
    return date;
  }
  return std::nullopt;
}

std::string CountryFileVersionText(const std::optional<CalendarDate>& version) {
  if (!version) return "no version entry";
  char text[16];
  std::snprintf(text, sizeof text, "VER%04d%02d%02d", version->year, version->month, version->day);
  return text;
}

bool CountryFileIsStale(const CalendarDate& version, const CalendarDate& today) {
  const long long stale = (version.year + 1LL) * 10000 + version.month * 100 + version.day;
  return today.year * 10000LL + today.month * 100 + today.day > stale;
}

std::string CountryFileAgeWarning(const std::string& path, const std::optional<CalendarDate>& version,
                                  const CalendarDate& today) {
  if (!version || !CountryFileIsStale(*version, today)) return "";
  return "the country file " + path + " is of " + DateText(*version) +
         ", more than 12 months old: a newer cty.dat put in the data directory is used in its place";
}
