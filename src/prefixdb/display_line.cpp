#include "prefixdb/display_line.h"

#include "geo/lat_lon_text.h"
#include "prefixdb/prefix_table.h"

namespace {
const std::string kBar = "\xB3";  // code page 437 single vertical line

// The text right-aligned in width columns; a longer one keeps its rightmost characters.
std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

std::string CoordinateText(float degrees, const char* negativeMark, const char* otherMark) {
  const DegreesText shown = FormatDegrees(degrees);
  return shown.text + (shown.sign < 0 ? negativeMark : otherMark);
}
}  // namespace

void FormatDisplayLine(const PrefixRecord& record, std::string& line) {
  const std::string zone = std::string(record.zone < 10 ? "  " : " ") + std::to_string(record.zone);
  line = kBar + " " + FixedWidthText(record.prefix, kPrefixWidth) + " ";
  line += kBar + " " + FixedWidthText(record.country, kCountryWidth) + "  ";
  line += kBar + " " + FixedWidthText(record.continent, kContinentWidth) + " ";
  line += FixedWidthText(kBar + " " + zone, 6);
  line += kBar + " " + RightAligned(CoordinateText(record.latitude, " S.", " N."), 8);
  line += kBar + " " + RightAligned(CoordinateText(record.longitude, " E.", " W."), 9);
  line += kBar;
}

void BuildDisplayLine(int index) {
  PrefixTable& table = ThePrefixTable();
  FormatDisplayLine(table.records(index), table.DisplayLines(index));
}
