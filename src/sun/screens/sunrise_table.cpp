#include "geo/report_number.h"
#include "sun/screens/sunrise_table.h"

#include <string>
#include <vector>

#include "base/calendar.h"
#include "common_screens/location_chooser.h"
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
constexpr int kPrintedCentre = 40;
constexpr int kEmptyLinesBeforeTitle = 5;
const std::string kPrintKey = "    (P)rint    ";

// The day that opens the right column: the left one fills the rows from kFirstDayRow down to
// two rows above the status line (days 1-16).
int FirstRightColumnDay() { return State().statusRow - 7; }

struct SunriseTable {
  std::string title;
  std::vector<SunriseTableDay> days;
};

SunriseTable ComputeTable(int month, const Location& place) {
  const int year = State().currentYear;
  const std::string monthName = MonthName(month);
  return SunriseTable{SunriseTableTitle(monthName, place.latitude, place.longitude),
                      ComputeSunriseTable(monthName, DaysBeforeMonth(month, year), DaysInMonth(month, year),
                                          place.latitude, place.longitude)};
}

void ShowTable(const SunriseTable& table) {
  SetNormalColours();
  CenterText(kTitleRow, table.title);
  int row = kFirstDayRow;
  int column = kLeftColumn;
  for (const SunriseTableDay& day : table.days) {
    if (day.day == 1 || day.day == FirstRightColumnDay()) {
      column = day.day == 1 ? kLeftColumn : kRightColumn;
      WriteTextAt(kHeaderRow, column, SunriseTableHeader());
      row = kFirstDayRow;
    }
    WriteTextAt(row++, column, day.line);
  }
}

// Five empty lines, then title, header and day lines each centred on column 40 with an empty
// line after the title and after the header, then the page break as a line.
bool PrintTable(const SunriseTable& table) {
  std::vector<std::string> lines(kEmptyLinesBeforeTitle, "");
  for (const std::string& text : {table.title, std::string(), SunriseTableHeader(), std::string()})
    lines.push_back(CenteredOn(kPrintedCentre, text));
  for (const SunriseTableDay& day : table.days) lines.push_back(CenteredOn(kPrintedCentre, day.line));
  return PrintReportLines(lines) && EndReportPageAsLine();
}

// Waits at the shown table; true for (A)nother, false for Esc.
bool WaitAtTable(const SunriseTable& table) {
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
    Location place;
    ChooseLocation("", ChooserMode::Single, place);
    if (state.escapeFlag) return;
    ClearWorkArea();
    const SunriseTable table = ComputeTable(state.currentMonth, place);
    ShowTable(table);
    if (!WaitAtTable(table)) break;
    ClearWorkArea();
    int month = 0;
    if (!EnterWholeNumber("Month (1-12):", kMonthFieldWidth, 1, 12, month)) break;
    state.currentMonth = month;
  }
  state.escapeFlag = true;
  state.currentMonth = ThePlatform().Today().month;
}
