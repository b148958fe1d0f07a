#include "sun/zone_places.h"

#include <sstream>

namespace {

// A signed field of degrees and minutes (and seconds) of `degreeDigits` + 2 (+ 2) digits.
bool ReadAngle(const std::string& text, std::size_t degreeDigits, float& degrees) {
  if (text.size() != degreeDigits + 3 && text.size() != degreeDigits + 5) return false;
  if (text[0] != '+' && text[0] != '-') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  const double whole = std::stod(text.substr(1, degreeDigits));
  const double minutes = std::stod(text.substr(1 + degreeDigits, 2));
  const double seconds = text.size() > degreeDigits + 3 ? std::stod(text.substr(3 + degreeDigits, 2)) : 0.0;
  if (minutes >= 60 || seconds >= 60) return false;
  const double value = whole + minutes / 60 + seconds / 3600;
  degrees = static_cast<float>(text[0] == '-' ? -value : value);
  return true;
}

}  // namespace

std::optional<ZonePlace> ReadIsoPosition(const std::string& text) {
  const std::size_t split = text.find_first_of("+-", 1);
  if (split == std::string::npos) return std::nullopt;
  ZonePlace place;
  float east = 0;
  if (!ReadAngle(text.substr(0, split), 2, place.latitude) || !ReadAngle(text.substr(split), 3, east)) {
    return std::nullopt;
  }
  if (place.latitude > 90 || place.latitude < -90 || east > 180 || east < -180) return std::nullopt;
  place.longitude = east == 0 ? 0.0f : -east;
  return place;
}

std::vector<ZonePlace> ReadZonePlaces(const std::string& text) {
  std::vector<ZonePlace> places;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (fields.size() < 3 || fields[2].empty()) continue;
    std::optional<ZonePlace> place = ReadIsoPosition(fields[1]);
    if (!place) continue;
    place->name = fields[2];
    places.push_back(*place);
  }
  return places;
}
