/*
 * Turns a request into a map driven by the keyboard: one loop builds the page of the current hour
 * and band, draws it, then lets a key change the hour or band, print or leave. Forecasts are
 * computed one hour at a time for all bands and kept until the screen returns, so changing the
 * band needs no new computation. The same page lines serve the screen and the printer.
 */
#include "screens/propagation/show_coverage_map.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "base/calendar.h"
#include "propagation/coverage_chart.h"
#include "sun/sun_times.h"
#include "ui/keys.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

// A 5 degree grid: about a cell (4.7 x 9 degrees), and one hour's nine bands in tens of
// milliseconds on a few cores.
constexpr double kScreenGridStep = 5;
constexpr int kTitleRow = 1;
constexpr int kFirstMapRow = 2;
constexpr int kMapColumn = 3;
constexpr int kFirstBand = 4;  // 20 m

const std::string kMapKeys = " <-/-> Hour   Up/Down Band   (P)rint   < ESC > Back ";
const std::string kMapKeysWithoutPrinter = " <-/-> Hour   Up/Down Band   < ESC > Back ";

enum class MapAnswer { kEarlier, kLater, kHigherBand, kLowerBand, kPrint, kBack };

// The page of one hour's forecast (its only hour).
std::vector<std::string> PageOf(const CoverageMapRequest& request, const CoverageForecast& forecast, int hour,
                                int band) {
  const GeoPoint subsolar = SubsolarPoint(SunPosition(request.date.dayOfYear), float(hour));
  const int month = MonthOf(request.date);
  const CoverageChartTitle title = {
      PlaceText(request.centre),
      MonthName(month) + " " + std::to_string(int(request.date.day)) + ", " + std::to_string(request.year), hour};
  // The 0 picks the hour inside the forecast, which holds just one; the UTC hour itself only
  // enters through the subsolar point and the title.
  return CoverageChartPage(forecast, 0, band, request.station, subsolar,
                           {request.centre.latitude, request.centre.longitude}, title);
}

// The first line is the title, the last a footer centred right below the map. With 22 lines,
// indexes 1 to 20 fill rows 2 to 21 and the footer goes to row 22. The page must not be empty,
// since front and back are read unchecked.
void ShowPage(const std::vector<std::string>& page) {
  ClearWorkArea();
  SetNormalColours();
  CenterText(kTitleRow, page.front());
  for (std::size_t i = 1; i + 1 < page.size(); ++i) WriteTextAt(kFirstMapRow + int(i) - 1, kMapColumn, page[i]);
  CenterText(kFirstMapRow + int(page.size()) - 2, page.back());
  ShowStatus(State().printerAvailable ? kMapKeys : kMapKeysWithoutPrinter);
}

}  // namespace

void ShowCoverageMap(const CoverageMapRequest& request) {
  CoverageRequest core;
  core.txLatitude = request.centre.latitude;
  core.txLongitude = request.centre.longitude;
  core.conditions = {request.year, MonthOf(request.date), request.date.dayOfYear, request.activity.sunspotNumber};
  core.station = request.station;
  std::vector<int> bands;
  // All bands are asked for at once, because a kept hour must serve whichever band is chosen
  // later.
  for (int b = 0; b < int(AmateurBands.size()); ++b) bands.push_back(b);
  // hardware_concurrency may give 0 when the number of cores is unknown, hence the lower limit of
  // 1.
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  const CoverageGrid grid = MakeCoverageGrid(kScreenGridStep);
  // Each hour's nine bands on every core when the hour is first shown, kept for the band keys
  // and for coming back to it.
  std::vector<CoverageForecast> byHour(24);
  // An empty hours list marks an hour not computed yet. The reference returned points into byHour,
  // which must therefore keep its size while the screen runs.
  const auto forecastAt = [&](int hour) -> const CoverageForecast& {
    CoverageForecast& kept = byHour[std::size_t(hour)];
    if (kept.hours.empty()) kept = ComputeCoverage(core, grid, {float(hour)}, bands, cores);
    return kept;
  };

  // The hour indexes the 24 entries of byHour, so a request outside 0 to 23 is brought to the
  // nearest end.
  int hour = std::clamp(request.hour, 0, 23);
  int band = kFirstBand;
  std::vector<KeyAnswer<MapAnswer>> answers = {{ExtendedKey(kScanLeft), MapAnswer::kEarlier},
                                               {ExtendedKey(kScanRight), MapAnswer::kLater},
                                               {ExtendedKey(kScanUp), MapAnswer::kHigherBand},
                                               {ExtendedKey(kScanDown), MapAnswer::kLowerBand},
                                               {OrdinaryKey(kKeyEscape), MapAnswer::kBack}};
  if (State().printerAvailable) answers.push_back({OrdinaryKey('P'), MapAnswer::kPrint});
  for (;;) {
    const std::vector<std::string> page = PageOf(request, forecastAt(hour), hour, band);
    ShowPage(page);
    switch (ReadAnswer(answers)) {
      // Adding 23 steps back without going negative: hour 0 gives 23 % 24 = 23, where (0 - 1) % 24
      // would give -1 and a bad index.
      case MapAnswer::kEarlier: hour = (hour + 23) % 24; break;
      case MapAnswer::kLater: hour = (hour + 1) % 24; break;
      // Bands stop at both ends of the list, while the hours wrap round midnight.
      case MapAnswer::kHigherBand: band = std::min(band + 1, int(AmateurBands.size()) - 1); break;
      case MapAnswer::kLowerBand: band = std::max(band - 1, 0); break;
      case MapAnswer::kPrint: PrintReportLines(page); break;
      case MapAnswer::kBack: return;
    }
  }
}
