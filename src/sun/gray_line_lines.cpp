#include "sun/gray_line_lines.h"

#include "geo/lat_lon_text.h"
#include "geo/report_number.h"

namespace {

constexpr std::size_t kEntryIndent = 6;  // blanks before an entry's times
constexpr std::size_t kTimeWidth = 8;
constexpr int kPrintedCentre = 43;

std::string ToWidth(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::string GrayLineTitle(bool sunsetList, float latitude, float longitude) {
  return std::string(sunsetList ? " Sunset" : " Sunrise") + " Gray Line Table for " + LatLonLine(latitude, longitude);
}

std::string GrayLineDateLine(bool sunsetList, const std::string& monthName, int day, const std::string& placeTime) {
  return std::string(sunsetList ? "Local Sunset on " : "Local Sunrise on ") + monthName + NumberInLine(day) + " is " +
         placeTime + " UTC";
}

std::string GrayLineHeading() {
  return std::string(6, ' ') + "Sunrise" + std::string(3, ' ') + "Sunset" + std::string(4, ' ') + "Prefix" +
         std::string(3, ' ') + "Country" + std::string(20, ' ') + "Continent" + std::string(7, ' ');
}

std::string GrayLineColumnText(const GrayLineEntry& entry, GrayLineEvent column) {
  return ToWidth(entry.event == column ? FormatClock(entry.time) : "", kTimeWidth);
}

std::string GrayLineEntryLine(const GrayLineEntry& entry, const std::string& prefix, const std::string& country,
                              const std::string& continent) {
  return std::string(kEntryIndent, ' ') + GrayLineColumnText(entry, GrayLineEvent::kSunrise) + "  " +
         GrayLineColumnText(entry, GrayLineEvent::kSunset) + "  " + ToWidth(prefix, 4) + std::string(5, ' ') +
         ToWidth(country, 28) + ToWidth(continent, 10);
}

std::string GrayLineOmittedText(int omitted) {
  return std::to_string(omitted) + (omitted == 1 ? " more entry qualifies" : " more entries qualify") +
         "; a list holds " + std::to_string(GrayLineListCapacity);
}

std::string GrayLineOmittedLine(int omitted) { return std::string(kEntryIndent, ' ') + GrayLineOmittedText(omitted); }

namespace {

GrayLineTable TableOf(const GrayLineLists& lists, bool sunsetList, const ReportPlace& place,
                      const CalculationDate& date, const std::string& monthName,
                      const std::vector<ListedPlace>& entries) {
  const GrayLineList& list = sunsetList ? lists.SunsetList : lists.SunriseList;
  const float placeTime = sunsetList ? lists.sunset : lists.sunrise;
  GrayLineTable table;
  table.list = list;
  table.placeTime = placeTime;
  table.title = GrayLineTitle(sunsetList, place.latitude, place.longitude);
  table.dateLine = GrayLineDateLine(sunsetList, monthName, static_cast<int>(date.day), FormatClock(placeTime));
  for (const GrayLineEntry& entry : list.entries) {
    const ListedPlace& listed = entries[static_cast<std::size_t>(entry.recordNumber - 1)];
    table.entryLines.push_back(GrayLineEntryLine(entry, listed.prefix, listed.country, listed.continent));
  }
  if (list.omitted > 0) table.omittedLine = GrayLineOmittedLine(list.omitted);
  return table;
}

}  // namespace

GrayLineReport MakeGrayLineReport(const ReportPlace& place, const CalculationDate& date, const std::string& monthName,
                                  const std::vector<ListedPlace>& entries) {
  std::vector<GrayLinePlace> places;
  places.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    places.push_back({static_cast<std::int16_t>(i + 1), entries[i].latitudeDegrees, entries[i].longitudeDegrees});
  }
  const GrayLineLists lists = ComputeGrayLineLists(place.latitude, place.longitude, date.dayOfYear, places);
  GrayLineReport report;
  report.outcome = lists.outcome;
  report.sunriseTable = TableOf(lists, false, place, date, monthName, entries);
  report.sunsetTable = TableOf(lists, true, place, date, monthName, entries);
  return report;
}

std::vector<std::string> GrayLinePrintedLines(const GrayLineTable& table) {
  std::vector<std::string> lines = {CenteredOn(kPrintedCentre, table.title), CenteredOn(kPrintedCentre, table.dateLine),
                                    "", GrayLineHeading(), ""};
  lines.insert(lines.end(), table.entryLines.begin(), table.entryLines.end());
  if (!table.omittedLine.empty()) lines.push_back(table.omittedLine);
  return lines;
}

std::vector<std::string> GrayLineTextLines(const GrayLineTable& table) {
  std::vector<std::string> lines = {table.title, table.dateLine, "", GrayLineHeading(), ""};
  lines.insert(lines.end(), table.entryLines.begin(), table.entryLines.end());
  return lines;
}
