#pragma once
// Which country file the programs read, and how old it is. A file named by --cty comes first;
// else a cty.dat (any letter case) in the data directory, so that a newer file downloaded there
// is used; else the installed one. The file's date is its "VERyyyymmdd" entry, an exact call
// its maintainer adds to one entity.
#include <cstddef>
#include <optional>
#include <string>

#include "base/calendar_date.h"

// The name the data directory's country file has.
inline constexpr const char* kCountryFileName = "cty.dat";

// The most a country file may hold: the fullest ones are some 2 MB, and a longer file is refused
// rather than read.
inline constexpr std::size_t kLargestCountryFile = 16u << 20;

// The given path when not empty; else the data directory's cty.dat when it is there (the
// directory may be empty: none); else the installed file.
std::string ChooseCountryFile(const std::string& given, const std::string& dataDirectory);

// The date of the file's "=VERyyyymmdd" entry; no value without one.
std::optional<CalendarDate> CountryFileVersion(const std::string& text);

// "VER20230502", or "no version entry".
std::string CountryFileVersionText(const std::optional<CalendarDate>& version);

// True when the version is more than 12 months before today.
bool CountryFileIsStale(const CalendarDate& version, const CalendarDate& today);

// One line for stderr when the file is more than 12 months old, saying where a newer one goes;
// empty otherwise.
std::string CountryFileAgeWarning(const std::string& path, const std::optional<CalendarDate>& version,
                                  const CalendarDate& today);
