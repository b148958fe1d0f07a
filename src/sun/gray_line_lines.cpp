#include "sun/gray_line_lines.h"

#include "geo/lat_lon_text.h"
#include "geo/report_number.h"

namespace {

constexpr std::size_t kEntryIndent = 6;  // blanks before an entry's times

std::string ToWidth(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string GrayLineTitle(bool sunsetList, float latitude, float longitude) {
  return std::string(sunsetList ? " Sunset" : " Sunrise") + " Gray Line Table for " +
         LatLonLine(latitude, longitude);
}

std::string GrayLineDateLine(bool sunsetList, const std::string& monthName, int day, const std::string& placeTime) {
  return std::string(sunsetList ? "Local Sunset on " : "Local Sunrise on ") + monthName + NumberInLine(day) +
         " is " + placeTime + " UTC";
}

std::string GrayLineHeading() {
  return std::string(6, ' ') + "Sunrise" + std::string(3, ' ') + "Sunset" + std::string(4, ' ') + "Prefix" +
         std::string(3, ' ') + "Country" + std::string(20, ' ') + "Continent" + std::string(7, ' ');
}

std::string GrayLineEntryLine(const GrayLineEntry& entry, const std::string& prefix, const std::string& country,
                              const std::string& continent) {
  return std::string(kEntryIndent, ' ') + ToWidth(entry.sunriseText, 8) + "  " + ToWidth(entry.sunsetText, 8) + "  " +
         ToWidth(prefix, 4) + std::string(5, ' ') + ToWidth(country, 28) + ToWidth(continent, 10);
}

std::string GrayLineOmittedText(int omitted) {
  return std::to_string(omitted) + (omitted == 1 ? " more entry qualifies" : " more entries qualify") +
         "; a list holds " + std::to_string(GrayLineListCapacity);
}

std::string GrayLineOmittedLine(int omitted) { return std::string(kEntryIndent, ' ') + GrayLineOmittedText(omitted); }
