/*
 * Asks for the inputs, computes a path forecast, shows it and waits for a key, starting over while
 * the operator asks for another. With the itu model the result has a second page and its own key
 * loop; otherwise only the hours page is used. Each result is computed in full before a key is
 * read, so turning pages and printing only format what is already there. The count of printed
 * reports belongs to ShowPathForecast and goes by reference through the key loops.
 */
#include "screens/propagation/show_path_forecast.h"

#include <optional>
#include <vector>

#include "base/calendar.h"
#include "propagation/fot_tables.h"
#include "propagation/hour_labels.h"
#include "propagation/path_forecast_report.h"
#include "propagation/signal_chart.h"
#include "screens/common/enter_calculation_date.h"
#include "screens/common/location_chooser.h"
#include "screens/common/shown_distance_unit.h"
#include "screens/propagation/enter_solar_activity.h"
#include "screens/propagation/forecast_screen.h"
#include "ui/keys.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

// Screen layout: every text starts at column 5; the hour rows follow the column heading.
constexpr int kTextColumn = 5;
constexpr int kDateRow = 2;
constexpr int kFromRow = 4;
constexpr int kTxSunRow = 5;
constexpr int kToRow = 7;
constexpr int kRxSunRow = 8;
constexpr int kDistanceRow = 10;
constexpr int kHeadingRow = 12;
constexpr int kFirstHourRow = 14;
// Rows 14 to 22 leave room for nine hour rows; a tenth would be overwritten by the hop line, which
// is drawn last.
constexpr int kHopRow = 23;
constexpr int kReportsPerPage = 3;

const std::string kResultKeys = " (A)nother    (P)rint    < ESC > to Exit ";
const std::string kResultKeysWithoutPrinter = " (A)nother    < ESC > to Exit ";
const std::string kKeysAfterPrinting = " (A)nother    < Esc > to Exit ";
const std::string kBandsKeys = " (A)nother    (B)ands    (P)rint    < ESC > to Exit ";
const std::string kBandsKeysWithoutPrinter = " (A)nother    (B)ands    < ESC > to Exit ";
const std::string kHoursKeys = " (A)nother    (B) Hours    (P)rint    < ESC > to Exit ";
const std::string kHoursKeysWithoutPrinter = " (A)nother    (B) Hours    < ESC > to Exit ";
const std::string kBandsKeysAfterPrinting = " (A)nother    (B)ands    < Esc > to Exit ";
const std::string kHoursKeysAfterPrinting = " (A)nother    (B) Hours    < Esc > to Exit ";
constexpr int kTitleRow = 1;

// The result of one forecast: the report, and with the itu model the station's signal.
struct PathResult {
  PathForecastReport report;
  // Tells which key loop runs and whether signal and title were filled in; when false, both keep
  // their defaults and must not be shown.
  bool withBands = false;
  SignalForecast signal;
  std::string title;  // " Short Path, model itu "
};

// The model, year and distance unit are looked up here at the time of the call; the rest comes
// from the operator's entries.
PathForecastRequest MakeRequest(bool longPath, const SolarActivity& activity, const CalculationDate& date,
                                const Location& transmitter, const Location& receiver) {
  const ForecastConditions conditions{ForecastChoiceInUse(), date, activity, ShownDistanceUnit()};
  return {transmitter, receiver, longPath, conditions};
}

// The title is empty without the itu model, and row 1 is then left alone.
void ShowTitle(const PathResult& result) {
  if (!result.title.empty()) CenterText(kTitleRow, result.title);
}

void ShowReport(const PathForecastReport& report) {
  ClearWorkArea();
  SetNormalColours();
  WriteTextAt(kDateRow, kTextColumn, report.dateLine);
  WriteTextAt(kFromRow, kTextColumn, report.fromLine);
  WriteTextAt(kTxSunRow, kTextColumn, report.txSunLine);
  WriteTextAt(kToRow, kTextColumn, report.toLine);
  WriteTextAt(kRxSunRow, kTextColumn, report.rxSunLine);
  WriteTextAt(kDistanceRow, kTextColumn, report.distanceLine);
  // The heading and the hour rows are laid out from column 1, so they go through ShowReportLine to
  // keep their columns aligned; the other lines are plain text placed at column 5.
  ShowReportLine(kHeadingRow, report.columnHeading, kTextColumn);
  for (std::size_t i = 0; i < report.hourRows.size(); ++i) {
    ShowReportLine(kFirstHourRow + static_cast<int>(i), report.hourRows[i], kTextColumn);
  }
  WriteTextAt(kHopRow, kTextColumn, report.hopLine);
  // This key line does not offer the bands page, so callers that have one replace it right after
  // this call.
  ShowStatus(State().printerAvailable ? kResultKeys : kResultKeysWithoutPrinter);
}

// The bands page: the report's date and path lines, then the chart.
std::vector<std::string> BandsPageLines(const PathResult& result) {
  // These lines are both drawn and printed. The empty fourth line sets the chart apart: on the
  // screen the first four take rows 2 to 5 and the chart starts on row 6.
  std::vector<std::string> lines = {result.report.dateLine, result.report.fromLine, result.report.toLine, ""};
  for (const std::string& line : SignalChartLines(result.signal)) lines.push_back(line);
  return lines;
}

void ShowBands(const PathResult& result) {
  ClearWorkArea();
  SetNormalColours();
  const std::vector<std::string> lines = BandsPageLines(result);
  for (std::size_t i = 0; i < lines.size(); ++i) WriteTextAt(kDateRow + static_cast<int>(i), 2, lines[i]);
  ShowStatus(State().printerAvailable ? kHoursKeys : kHoursKeysWithoutPrinter);
}

// One printed report; every third ends its page. A report the printer refused is not counted.
void PrintLines(const std::vector<std::string>& lines, int& reportsOnPage,
                const std::string& keysAfter = kKeysAfterPrinting) {
  // Returning here also leaves the status line as the printer code left it, instead of covering it
  // with the key line.
  if (!PrintReportLines(lines)) return;
  // The counter is the place of the report just printed, starting at 1. The first two prints raise
  // it to 2 and then 3; the third finds 3, ends the page and sets it back to 1.
  if (reportsOnPage == kReportsPerPage) {
    EndReportPage();
    reportsOnPage = 1;
  } else {
    ++reportsOnPage;
  }
  ShowStatus(keysAfter);
}

// Waits at the result screen: true for (A)nother, false for Esc. P prints, as often as asked.
bool AnotherAfterResult(const PathForecastReport& report, int& reportsOnPage) {
  for (;;) {
    switch (ReadAnotherPrintOrLeave()) {
      case ResultAnswer::another: return true;
      case ResultAnswer::leave: return false;
      case ResultAnswer::print: PrintLines(PathForecastPrintedLines(report), reportsOnPage); break;
    }
  }
}

enum class BandsAnswer { another, kTurn, print, leave };

// The same with the bands page: B turns between the hours and the bands, P prints the page
// that is shown.
bool AnotherAfterResultWithBands(const PathResult& result, int& reportsOnPage) {
  // The caller has already drawn the hours page, so the first B must turn to the bands.
  bool bandsShown = false;
  std::vector<KeyAnswer<BandsAnswer>> answers = {{OrdinaryKey('A'), BandsAnswer::another},
                                                 {OrdinaryKey('B'), BandsAnswer::kTurn},
                                                 {OrdinaryKey(kKeyEscape), BandsAnswer::leave}};
  // P is an answer only with a printer, in step with the key lines, which offer it under the same
  // condition.
  if (State().printerAvailable) answers.push_back({OrdinaryKey('P'), BandsAnswer::print});
  for (;;) {
    switch (ReadAnswer(answers)) {
      case BandsAnswer::another: return true;
      case BandsAnswer::leave: return false;
      case BandsAnswer::kTurn:
        bandsShown = !bandsShown;
        if (bandsShown) {
          ShowBands(result);
        } else {
          ShowReport(result.report);
          // Replaces the key line ShowReport has just written, so that B stays on offer.
          ShowStatus(State().printerAvailable ? kBandsKeys : kBandsKeysWithoutPrinter);
        }
        ShowTitle(result);
        break;
      case BandsAnswer::print:
        // The page shown decides both what is printed and the key line that follows, so the label
        // of B still names the other page.
        PrintLines(bandsShown ? BandsPageLines(result) : PathForecastPrintedLines(result.report), reportsOnPage,
                   bandsShown ? kHoursKeysAfterPrinting : kBandsKeysAfterPrinting);
        break;
    }
  }
}

}  // namespace

void ShowPathForecast(bool longPath) { ShowPathForecast(longPath, DefaultStation()); }

void ShowPathForecast(bool longPath, const Station& station) {
  const ProgramState& state = State();
  // Declared outside the loop so that reports of successive forecasts share a printed page; inside
  // it, each (A)nother would start the count again.
  int reportsOnPage = 1;
  for (;;) {
    const std::optional<SolarActivity> activity = EnterSolarActivity();
    if (!activity) {
      ClearWorkArea();
      return;
    }
    const std::optional<CalculationDate> date = EnterCalculationDate();
    if (!date) {
      ClearWorkArea();
      return;
    }
    const std::optional<PathEnds> ends = ChooseTxRxLocations();
    if (!ends) return;
    // These references point into ends, which lives until this pass of the loop is over.
    const Location& transmitter = ends->transmitter;
    const Location& receiver = ends->receiver;

    // Must come before the computation, which holds up this function until it is done.
    ShowCalculatingWindow();
    PathResult result;
    const PathForecastRequest request = MakeRequest(longPath, *activity, *date, transmitter, receiver);
    result.report = ForecastPath(request).report;
    const ForecastChoice choice = ForecastChoiceInUse();
    result.withBands = choice.model == ForecastModel::itu;
    if (result.withBands) {
      // The signal is computed from the same request as the report, so both pages describe the
      // same path, date and solar flux.
      result.signal = ComputePathSignal(request, station);
      result.title =
          std::string(longPath ? " Long Path" : " Short Path") + ", model " + ForecastModelName(choice.model) + " ";
    }
    ShowReport(result.report);
    bool another = false;
    if (result.withBands) {
      // Follows ShowReport, whose own key line lacks (B)ands.
      ShowStatus(state.printerAvailable ? kBandsKeys : kBandsKeysWithoutPrinter);
      ShowTitle(result);
      another = AnotherAfterResultWithBands(result, reportsOnPage);
      // The title was written over the frame's top line, so the frame is drawn again before the
      // next entry screen or the return.
      DrawOuterFrame();
    } else {
      another = AnotherAfterResult(result.report, reportsOnPage);
    }
    ClearWorkArea();
    if (!another) return;
  }
}
