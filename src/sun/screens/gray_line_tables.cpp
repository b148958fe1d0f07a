#include "geo/report_number.h"
#include "sun/screens/gray_line_tables.h"

#include <array>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "common_screens/location_chooser.h"
#include "prefixdb/prefix_table.h"
#include "sun/gray_line.h"
#include "sun/gray_line_lines.h"
#include "common_screens/enter_calculation_date.h"
#include "ui/keys.h"
#include "ui/labels.h"
#include "ui/popup_menu.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

namespace {

constexpr int kMenuRow = 10;
constexpr int kTitleRow = 3;
constexpr int kDateLineRow = 4;
constexpr int kHeadingRow = 6;
constexpr int kFirstEntryRow = 8;
constexpr int kPrintedCentre = 43;
constexpr char kBar = static_cast<char>(179);
const std::string kPageKeys = " < PgDn > Next Page     (P)rint     < ESC > Exit ";
const std::string kPageKeysWithoutPrinter = " < PgDn > Next Page      < ESC > Exit ";
const std::string kPrintKey = " (P)rint ";
const std::string kEmptyDatabase = "The prefix database holds no records";
const std::array<std::string, 2> GrayLineItems = {" Sunrise Gray Line ", " Sunset Gray Line "};

// The page is full once an entry has been written below this row (15 entries, rows 8-22).
int LastRowBeforeFullPage() { return State().statusRow - 3; }

// Everything the two lists are shown from, computed once per place.
struct GrayLineRun {
  CalculationDate date;
  Location place;
  GrayLineLists lists;
};

// One list as shown and printed.
struct GrayLineTable {
  std::string title;
  std::string dateLine;
  const GrayLineList* list = nullptr;
};

// The database in table order, each entry numbered by its place in the table.
std::vector<GrayLinePlace> DatabasePlaces() {
  const PrefixTable& table = ThePrefixTable();
  std::vector<GrayLinePlace> places;
  places.reserve(static_cast<std::size_t>(table.recordCount > 0 ? table.recordCount : 0));
  for (int i = 1; i <= table.recordCount; ++i) {
    places.push_back({static_cast<std::int16_t>(i), table.records(i).latitude, table.records(i).longitude});
  }
  return places;
}

void ComputeLists(GrayLineRun& run) {
  OpenMessageWindow(kCalculatingLabel, true);
  ShowScreenNow();  // the wait message is seen while the lists are computed
  run.lists = ComputeGrayLineLists(run.place.latitude, run.place.longitude, run.date.dayOfYear, DatabasePlaces());
}

GrayLineTable TableOf(const GrayLineRun& run, bool sunsetList) {
  const int month = static_cast<int>(run.date.month);
  const std::string placeTime = FormatClock(sunsetList ? run.lists.sunset : run.lists.sunrise);
  return GrayLineTable{
      GrayLineTitle(sunsetList, run.place.latitude, run.place.longitude),
      GrayLineDateLine(sunsetList, MonthName(month), static_cast<int>(run.date.day), placeTime),
      sunsetList ? &run.lists.SunsetList : &run.lists.SunriseList};
}

std::string EntryLine(const GrayLineEntry& entry) {
  const PrefixRecord& record = ThePrefixTable().records(entry.recordNumber);
  return GrayLineEntryLine(entry, record.prefix, record.country, record.continent);
}

// Titles centred on column 43, the heading, the entries and the page break.
bool PrintTable(const GrayLineTable& table) {
  std::vector<std::string> lines = {CenteredOn(kPrintedCentre, table.title),
                                    CenteredOn(kPrintedCentre, table.dateLine), "", GrayLineHeading(), ""};
  for (const GrayLineEntry& entry : table.list->entries) lines.push_back(EntryLine(entry));
  if (table.list->omitted > 0) lines.push_back(GrayLineOmittedLine(table.list->omitted));
  return PrintReportLines(lines) && EndReportPage();
}

void PrintOrBeep(const GrayLineTable& table) {
  if (State().printerAvailable)
    PrintTable(table);  // a failed write leaves the printer's message on the status line
  else
    Beep();
}

enum class PageAnswer { nextPage, leave, print, passOver };

// Waits at a full page; true for PgDn, false for Esc (escapeFlag set).
bool WaitAtFullPage(const GrayLineTable& table) {
  ProgramState& state = State();
  ShowStatus(state.printerAvailable ? kPageKeys : kPageKeysWithoutPrinter);
  for (;;) {
    switch (ReadAnswer<PageAnswer>({{ExtendedKey(kScanPageDown), PageAnswer::nextPage},
                                    {OrdinaryKey(kKeyEscape), PageAnswer::leave},
                                    {OrdinaryKey('P'), PageAnswer::print},
                                    {kAnyExtendedKey, PageAnswer::passOver}})) {
      case PageAnswer::nextPage: return true;
      case PageAnswer::leave:
        state.escapeFlag = true;
        return false;
      case PageAnswer::print: PrintOrBeep(table); break;
      case PageAnswer::passOver: break;  // other extended keys neither beep nor answer
    }
  }
}

// Waits after the last entry until Esc (escapeFlag set).
void WaitAtEnd(const GrayLineTable& table) {
  ProgramState& state = State();
  ShowStatus(state.printerAvailable ? kPrintKey + kExitLabel : kExitLabel);
  const std::vector<KeyAnswer<PageAnswer>> answers = {{OrdinaryKey(kKeyEscape), PageAnswer::leave},
                                                      {OrdinaryKey('P'), PageAnswer::print}};
  while (ReadAnswer(answers) == PageAnswer::print) PrintOrBeep(table);
  state.escapeFlag = true;
}

void ShowTable(const GrayLineTable& table) {
  SetNormalColours();
  CenterText(kTitleRow, table.title);
  CenterText(kDateLineRow, table.dateLine);
  WriteTextAt(kHeadingRow, 1, kBar + GrayLineHeading() + kBar);
  int row = kFirstEntryRow;
  for (const GrayLineEntry& entry : table.list->entries) {
    WriteTextAt(row, 1, kBar + EntryLine(entry));
    if (row++ <= LastRowBeforeFullPage()) continue;
    if (!WaitAtFullPage(table)) return;
    ClearWindow(2, kHeadingRow + 1, 79, State().statusRow - 1);
    row = kFirstEntryRow;
  }
  if (ThePrefixTable().recordCount <= 0) CenterText(row, kEmptyDatabase);
  if (table.list->omitted > 0) WriteTextAt(row, 2, GrayLineOmittedLine(table.list->omitted));
  WaitAtEnd(table);
}

}  // namespace

void RunGrayLine() {
  ProgramState& state = State();
  GrayLineRun run;
  EnterCalculationDate(run.date);
  if (state.escapeFlag) {
    ClearWorkArea();
    return;
  }
  ChooseLocation("", ChooserMode::Single, run.place);
  if (state.escapeFlag) return;
  ComputeLists(run);
  for (;;) {
    state.escapeFlag = false;
    ClearWorkArea();
    const int choice = PopupMenu(" GRAY LINE ", GrayLineItems, 2, kMenuRow);
    if (state.escapeFlag) return;
    ShowTable(TableOf(run, choice == 2));
  }
}
