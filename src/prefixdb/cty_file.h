#pragma once
// Reading the country file radio loggers share ("cty.dat"). Each entity is one line of eight
// colon-separated fields
//   country: CQ zone: ITU zone: continent: latitude: longitude: UTC offset: prefix:
// followed by indented lines of comma-separated aliases that end with ";". An alias is a prefix
// ("VP2E") or, after "=", one exact call ("=VP2EX"), followed by the values in which it differs
// from its entity: CQ zone "(n)", ITU zone "[n]", position "<lat/lon>", continent "{XX}" and
// UTC offset "~n~". Latitudes are north positive, longitudes and UTC offsets WEST positive
// (5.0 is five hours behind UTC), as the file writes them.
#include <cstddef>
#include <string>
#include <vector>

// The values a call takes from its entity or alias.
struct CtyValues {
  int cqZone = 0;
  int ituZone = 0;
  std::string continent;  // two-letter code: "NA", "EU", ...
  float latitude = 0;     // degrees, north positive
  float longitude = 0;    // degrees, WEST positive
  float utcOffset = 0;    // hours, west positive: UTC minus local time
};

struct CtyAlias {
  std::string text;        // the prefix or the exact call, upper case
  bool exactCall = false;  // written with "="
  CtyValues values;        // the entity's values with the alias's own put in
};

struct CtyEntity {
  std::string name;    // "United States of America"
  std::string prefix;  // the primary prefix as written, a leading "*" dropped ("K", "3D2/c")
  CtyValues values;
  int line = 0;  // the line of the entity in the file, counted from 1
  std::vector<CtyAlias> aliases;
};

// Where the reading of a file's text stands.
struct CtyReading {
  const std::string* text = nullptr;
  std::size_t position = 0;
  int lineNumber = 0;
};

// Reads the next entity with its aliases; false at the end of the text. Damaged lines are
// left out and named in warnings ("line 7: malformed entry line", "line 9: malformed alias
// \"VE3(4\""); the aliases of a malformed entry line are skipped with it.
bool ReadCtyEntity(CtyReading& reading, CtyEntity& entity, std::vector<std::string>& warnings);

// A warning about the country file at path as one line for standard error: "path: warning", with
// no control character from the file or the path in it.
std::string CtyWarningLine(const std::string& path, const std::string& warning);

// The continent of a two-letter code ("EU" -> "Europe", "NA" -> "N. America"); false when unknown.
bool ContinentName(const std::string& code, std::string& name);
