#include "screens/propagation/show_radial_muf.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/calendar.h"
#include "geo/angles.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"
#include "propagation/fot_tables.h"
#include "propagation/radial_report.h"
#include "screens/common/enter_calculation_date.h"
#include "screens/common/location_chooser.h"
#include "screens/common/shown_distance_unit.h"
#include "screens/propagation/enter_solar_activity.h"
#include "screens/propagation/forecast_screen.h"
#include "screens/propagation/show_coverage_map.h"
#include "sun/summer_time.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/number_field.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kHourFieldWidth = 2;
constexpr int kHopFieldWidth = 3;

// Result screen rows; the table rows are whole lines from column 1 whose first text is at 9.
constexpr int kTitleRow = 3;
constexpr int kLengthRow = 5;
constexpr int kFluxRow = 7;
constexpr int kHeadingRow = 9;
constexpr int kHeadingColumn = 8;
constexpr int kFirstTableRow = 11;
constexpr int kTableColumn = 9;

const std::string kHourKeys = " < Enter > Accept       (C)hange       ";

// The hour field: a number whose floor is 0 ... 23; a lone "." or "-" has the value 0, so it is
// hour 0. Nothing after Esc.
std::optional<UtcHour> EnterHour() {
  const auto inRange = [](double v) { return std::floor(v) >= 0 && std::floor(v) <= 23; };
  const std::optional<double> value = EnterNumber("Hours (0-23):", kHourFieldWidth, inRange);
  if (!value) return std::nullopt;
  return UtcHourOf(static_cast<int>(std::floor(*value)));
}

// "Calculation Time is 09:00 UTC": Enter keeps the hour, C asks for another, Esc leaves
// (nothing). Esc in the hour field shows the confirmation of the same hour again.
std::optional<UtcHour> ConfirmHour(const UtcHour& hour) {
  for (;;) {
    ClearWorkArea();
    OpenMessageWindow("Calculation Time is " + hour.text + ":00 UTC");
    ShowStatus(kHourKeys + kExitLabel);
    switch (ReadAcceptChangeOrLeave()) {
      case AcceptAnswer::accept: ClearWorkArea(); return hour;
      case AcceptAnswer::leave: return std::nullopt;
      case AcceptAnswer::change:
        if (std::optional<UtcHour> typed = EnterHour()) return typed;
        break;
    }
  }
}

// The hop number, rounded to one decimal, 1 ... MaxRadialHops; nothing after Esc.
std::optional<float> EnterHopNumber() {
  const auto accepted = [](double v) { return RadialHopNumberOf(v).has_value(); };
  const std::string prompt = "No. of Hops (1 -" + NumberInLine(MaxRadialHops) + "):";
  const std::optional<double> value = EnterNumber(prompt, kHopFieldWidth, accepted);
  if (!value) return std::nullopt;
  return RadialHopNumberOf(*value);
}

RadialReport ComputeReport(const SolarActivity& activity, const CalculationDate& date, const UtcHour& hour,
                           const Location& centre, float hopNumber) {
  const ForecastConditions conditions{ForecastChoiceInUse(), date, activity, ShownDistanceUnit()};
  return ForecastRadial({centre, hopNumber, hour.hour, conditions}).report;
}

void ShowReport(const RadialReport& report) {
  const ProgramState& state = State();
  ClearWorkArea();
  SetNormalColours();
  CenterText(kTitleRow, report.titleLine);
  CenterText(kLengthRow, report.lengthLine);
  CenterText(kFluxRow, report.fluxLine);
  ShowReportLine(kHeadingRow, report.headingLine, kHeadingColumn);
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    ShowReportLine(kFirstTableRow + static_cast<int>(i), report.rows[i], kTableColumn);
  }
  const std::string map = state.ituForecast ? "  (M)ap" : "";
  const std::string middle = state.printerAvailable ? "   (P)rint   " : "    ";
  ShowStatus(kAnotherLabel + map + middle + kExitLabel);
}

enum class RadialAnswer { kAnother, kMap, kPrint, kLeave };

RadialAnswer ReadRadialAnswer() {
  std::vector<KeyAnswer<RadialAnswer>> answers = {{OrdinaryKey('A'), RadialAnswer::kAnother},
                                                  {OrdinaryKey(kKeyEscape), RadialAnswer::kLeave}};
  if (State().printerAvailable) answers.push_back({OrdinaryKey('P'), RadialAnswer::kPrint});
  if (State().ituForecast) answers.push_back({OrdinaryKey('M'), RadialAnswer::kMap});
  return ReadAnswer(answers);
}

// Waits at the result screen: true for (A)nother, false to leave (Esc, or a finished print,
// which ends its page). A print the printer refused leaves its message and waits again. With
// the itu model, (M)ap shows the coverage map of the centre and comes back to the result.
bool AnotherAfterResult(const RadialReport& report, const CoverageMapRequest& map) {
  for (;;) {
    switch (ReadRadialAnswer()) {
      case RadialAnswer::kAnother: return true;
      case RadialAnswer::kLeave: return false;
      case RadialAnswer::kPrint:
        if (PrintReportLines(RadialPrintedLines(report)) && EndReportPage()) return false;
        break;
      case RadialAnswer::kMap:
        ShowCoverageMap(map);
        ShowReport(report);
        break;
    }
  }
}

}  // namespace

void ShowRadialMuf() { ShowRadialMuf(DefaultStation()); }

void ShowRadialMuf(const Station& station) {
  for (;;) {
    const std::optional<SolarActivity> activity = EnterSolarActivity();
    if (!activity) return;
    const std::optional<CalculationDate> date = EnterCalculationDate();
    if (!date) return;
    const std::optional<UtcHour> hour = ConfirmHour(CurrentUtcHour());
    if (!hour) return;
    const std::optional<ChosenLocation> centre = ChooseLocation("", ChooserMode::Single);
    if (!centre) return;
    const std::optional<float> hopNumber = EnterHopNumber();
    if (!hopNumber) continue;  // Esc: a new solar flux

    ShowCalculatingWindow();
    const RadialReport report = ComputeReport(*activity, *date, *hour, centre->place, *hopNumber);
    ShowReport(report);
    const CoverageMapRequest map = {centre->place, *date,           ForecastChoiceInUse().year,
                                    *activity,     int(hour->hour), station};
    const bool another = AnotherAfterResult(report, map);
    ClearWorkArea();
    if (!another) return;
  }
}
