#include "geo/beam_heading_chart.h"

#include <algorithm>
#include <span>

#include "geo/great_circle.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"

namespace {

constexpr int kLineCentre = 40;
constexpr int kPageColumn = 37;  // centres " Page " by the same rule
constexpr int kRuleColumn = 5;
constexpr int kRuleLength = 76;

struct Heading {
  int column;
  const char* text;
};
constexpr Heading kPathHeadings[] = {{52, "Short Path"}, {68, "Long Path"}};
constexpr Heading kColumnHeadings[] = {{5, "Pfx"},    {10, "Country"}, {40, "Continent"}, {51, "Bear."},
                                       {58, "Dist."}, {67, "Bear."},   {74, "Dist."}};

std::string HeadingLine(std::span<const Heading> headings) {
  std::string line;
  for (const Heading& h : headings) PlaceAt(line, h.column, h.text);
  return line;
}

// The text cut or blank-padded to the width.
std::string Fixed(const std::string& text, std::size_t width) {
  std::string fixed = text.substr(0, width);
  fixed.resize(width, ' ');
  return fixed;
}

}  // namespace

std::array<std::string, kBeamHeadingHeadLines> BeamHeadingPageHead(float originLatitude, float originLongitude,
                                                                   int page) {
  const LatLonText place = FormatLatLon(originLatitude, originLongitude);
  const std::string title =
      "Beam Heading Chart From " + place.latitude + " Latitude, " + place.longitude + " Longitude";
  std::array<std::string, kBeamHeadingHeadLines> head;
  head[1] = CenteredOn(kLineCentre, title);
  PlaceAt(head[2], kPageColumn, "Page " + ShownNumber(page));
  head[4] = HeadingLine(kPathHeadings);
  head[5] = HeadingLine(kColumnHeadings);
  PlaceAt(head[6], kRuleColumn, std::string(kRuleLength, '='));
  return head;
}

std::string BeamHeadingEntryLine(float originLatitude, float originLongitude, const BeamHeadingEntry& entry,
                                 DistanceUnit unit) {
  const GeoPoint place = PlaceOfDegrees(entry.latitudeDegrees, entry.longitudeDegrees);
  const GreatCirclePath path = GreatCircle(originLatitude, place.latitude, originLongitude, place.longitude);
  const PathFigureValues f = PathFigures(path.distance, path.bearing);
  return std::string(4, ' ') + Fixed(entry.prefix, 4) + " " + Fixed(entry.country, 28) + "  " +
         Fixed(entry.continent, 10) + "  " + PatternFigure("###", f.shortBearing) + "   " +
         PatternFigure("#####,", DistanceInUnit(f.shortDistance, unit)) + "    " + PatternFigure("###", f.longBearing) +
         "   " + PatternFigure("#####,", DistanceInUnit(f.longDistance, unit));
}

int BeamHeadingPageCount(std::size_t entryCount) {
  const std::size_t perPage = kBeamHeadingEntriesPerPage;
  return entryCount == 0 ? 1 : static_cast<int>((entryCount + perPage - 1) / perPage);
}

BeamHeadingPage MakeBeamHeadingPage(float originLatitude, float originLongitude,
                                    const std::vector<BeamHeadingEntry>& entries, int pageNumber, DistanceUnit unit) {
  BeamHeadingPage page;
  page.head = BeamHeadingPageHead(originLatitude, originLongitude, pageNumber);
  const std::size_t first = static_cast<std::size_t>(pageNumber - 1) * kBeamHeadingEntriesPerPage;
  const std::size_t end = std::min(entries.size(), first + kBeamHeadingEntriesPerPage);
  for (std::size_t i = first; i < end; ++i) {
    page.entryLines.push_back(BeamHeadingEntryLine(originLatitude, originLongitude, entries[i], unit));
  }
  return page;
}
