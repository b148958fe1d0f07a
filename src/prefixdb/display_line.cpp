#include "prefixdb/display_line.h"

#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "geo/report_number.h"
#include "prefixdb/prefix_table.h"
#include "prefixdb/record_field_value.h"

namespace {
const std::string kBar = "\xB3";  // code page 437 single vertical line

// The text right-aligned in width columns; a longer one keeps its rightmost characters.
std::string RightAligned(const std::string& text, std::size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

constexpr std::size_t kZoneColumn = 52;  // 0-based start of the zone group, column 53

std::string CoordinateText(float degrees, bool onGlobe, const char* negativeMark, const char* otherMark) {
  if (!onGlobe) return kNoFigure;
  const DegreesText shown = FormatDegrees(degrees);
  return shown.text + (shown.sign < 0 ? negativeMark : otherMark);
}
}  // namespace

void FormatDisplayLine(const PrefixRecord& record, std::string& line) {
  const std::string zone = !IsZoneInField(record.zone)
                               ? std::string(" ") + kNoFigure
                               : std::string(record.zone < 10 ? "  " : " ") + std::to_string(record.zone);
  line = kBar + " " + FixedWidthText(record.prefix, kPrefixWidth) + " ";
  line += kBar + " " + FixedWidthText(record.country, kCountryWidth) + "  ";
  line += kBar + " " + FixedWidthText(record.continent, kContinentWidth) + " ";
  line += FixedWidthText(kBar + " " + zone, 6);
  line +=
      kBar + " " + RightAligned(CoordinateText(record.latitude, IsLatitudeOnGlobe(record.latitude), " S.", " N."), 8);
  line += kBar + " " +
          RightAligned(CoordinateText(record.longitude, IsLongitudeOnGlobe(record.longitude), " E.", " W."), 9);
  line += kBar;
}

void MarkDamagedNumbers(const PrefixRecord& record, std::string& line) {
  if (IsZoneInField(record.zone) && IsPlaceOnGlobe(record.latitude, record.longitude)) return;
  std::string formatted;
  FormatDisplayLine(record, formatted);
  line = FixedWidthText(line, kDisplayLineWidth).substr(0, kZoneColumn) + formatted.substr(kZoneColumn);
}

void BuildDisplayLine(int index) {
  PrefixTable& table = ThePrefixTable();
  FormatDisplayLine(table.records(index), table.DisplayLines(index));
}
