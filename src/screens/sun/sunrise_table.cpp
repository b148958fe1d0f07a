#include "screens/sun/sunrise_table.h"

#include <optional>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "screens/common/location_chooser.h"
#include "sun/sunrise_table_lines.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/number_field.h"
#include "ui/platform/platform.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kTitleRow = 3;
constexpr int kHeaderRow = 5;
constexpr int kFirstDayRow = 7;
constexpr int kLeftColumn = 5;
constexpr int kRightColumn = 43;
constexpr int kMonthFieldWidth = 2;
const std::string kPrintKey = "    (P)rint    ";

// The day that opens the right column: the left one fills the rows from kFirstDayRow down to
// two rows above the status line (days 1-16).
int FirstRightColumnDay() { return State().statusRow - 7; }

SunriseTableReport ComputeTable(int month, const Location& place) {
  const int year = State().currentYear;
  return MakeSunriseTable(MonthName(month), DaysBeforeMonth(month, year), DaysInMonth(month, year), place.latitude,
                          place.longitude);
}

void ShowTable(const SunriseTableReport& table) {
  SetNormalColours();
  CenterText(kTitleRow, table.title);
  int row = kFirstDayRow;
  int column = kLeftColumn;
  for (const SunriseTableDay& day : table.days) {
    if (day.day == 1 || day.day == FirstRightColumnDay()) {
      column = day.day == 1 ? kLeftColumn : kRightColumn;
      WriteTextAt(kHeaderRow, column, table.header);
      row = kFirstDayRow;
    }
    WriteTextAt(row++, column, day.line);
  }
}

// The printed table, then the page break as a line.
bool PrintTable(const SunriseTableReport& table) {
  return PrintReportLines(SunriseTablePrintedLines(table)) && EndReportPageAsLine();
}

// Waits at the shown table; true for (A)nother, false for Esc.
bool WaitAtTable(const SunriseTableReport& table) {
  const ProgramState& state = State();
  const std::string& another = kAnotherLabel;
  const std::string& exitKeys = kExitLabel;
  ShowStatus(state.printerAvailable ? another + kPrintKey + exitKeys : another + "    " + exitKeys);
  for (;;) {
    switch (ReadAnotherPrintOrLeave()) {
      case ResultAnswer::another: return true;
      case ResultAnswer::leave: return false;
      case ResultAnswer::print:
        // A failed write leaves the printer's message on the status line.
        if (PrintTable(table)) ShowStatus(another + exitKeys);
        break;
    }
  }
}

}  // namespace

void RunSunriseTable() {
  ProgramState& state = State();
  for (;;) {
    const std::optional<ChosenLocation> chosen = ChooseLocation("", ChooserMode::Single);
    if (!chosen) return;
    ClearWorkArea();
    const SunriseTableReport table = ComputeTable(state.currentMonth, chosen->place);
    ShowTable(table);
    if (!WaitAtTable(table)) break;
    ClearWorkArea();
    const std::optional<int> month = EnterWholeNumber("Month (1-12):", kMonthFieldWidth, 1, 12);
    if (!month) break;
    state.currentMonth = *month;
  }
  state.currentMonth = ThePlatform().Today().month;
}
