#include "screens/propagation/show_path_forecast.h"

#include <vector>

#include "base/calendar.h"
#include "screens/common/enter_calculation_date.h"
#include "screens/common/location_chooser.h"
#include "screens/common/shown_distance_unit.h"
#include "propagation/fot_tables.h"
#include "propagation/hour_labels.h"
#include "propagation/path_forecast_report.h"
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
constexpr int kHopRow = 23;
constexpr int kReportsPerPage = 3;

const std::string kResultKeys = " (A)nother    (P)rint    < ESC > to Exit ";
const std::string kResultKeysWithoutPrinter = " (A)nother    < ESC > to Exit ";
const std::string kKeysAfterPrinting = " (A)nother    < Esc > to Exit ";

PathForecastReport ComputeReport(bool longPath, const SolarActivity& activity, const CalculationDate& date,
                                 const Location& transmitter, const Location& receiver) {
  PathForecastRequest request;
  request.transmitter = transmitter;
  request.receiver = receiver;
  request.longPath = longPath;
  request.choice = ForecastChoiceInUse();
  request.date = date;
  request.monthName = MonthName(MonthOf(date));
  request.activity = activity;
  request.hourLabels = HourLabels;
  request.unit = ShownDistanceUnit();
  return ForecastPath(request).report;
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
  ShowReportLine(kHeadingRow, report.columnHeading, kTextColumn);
  for (std::size_t i = 0; i < report.hourRows.size(); ++i) {
    ShowReportLine(kFirstHourRow + static_cast<int>(i), report.hourRows[i], kTextColumn);
  }
  WriteTextAt(kHopRow, kTextColumn, report.hopLine);
  ShowStatus(State().printerAvailable ? kResultKeys : kResultKeysWithoutPrinter);
}

// One printed report; every third ends its page. A report the printer refused is not counted.
void PrintReport(const PathForecastReport& report, int& reportsOnPage) {
  if (!PrintReportLines(PathForecastPrintedLines(report))) return;
  if (reportsOnPage == kReportsPerPage) {
    EndReportPage();
    reportsOnPage = 1;
  } else {
    ++reportsOnPage;
  }
  ShowStatus(kKeysAfterPrinting);
}

// Waits at the result screen: true for (A)nother, false for Esc. P prints, as often as asked.
bool AnotherAfterResult(const PathForecastReport& report, int& reportsOnPage) {
  State().escapeFlag = false;
  for (;;) {
    switch (ReadAnotherPrintOrLeave()) {
      case ResultAnswer::another: return true;
      case ResultAnswer::leave: return false;
      case ResultAnswer::print: PrintReport(report, reportsOnPage); break;
    }
  }
}

}  // namespace

void ShowPathForecast(bool longPath) {
  ProgramState& state = State();
  int reportsOnPage = 1;
  for (;;) {
    SolarActivity activity;
    EnterSolarActivity(activity);
    if (state.escapeFlag) {
      ClearWorkArea();
      return;
    }
    CalculationDate date;
    EnterCalculationDate(date);
    if (state.escapeFlag) {
      ClearWorkArea();
      return;
    }
    Location transmitter;
    Location receiver;
    ChooseTxRxLocations(transmitter, receiver);
    if (state.escapeFlag) return;

    ShowCalculatingWindow();
    const PathForecastReport report = ComputeReport(longPath, activity, date, transmitter, receiver);
    ShowReport(report);
    const bool another = AnotherAfterResult(report, reportsOnPage);
    ClearWorkArea();
    if (!another) {
      state.escapeFlag = true;
      return;
    }
  }
}
