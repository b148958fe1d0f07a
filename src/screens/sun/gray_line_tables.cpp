/*
 * Asks for a date and a place, computes the sunrise and sunset lists together, then lets a menu
 * show either one as often as wanted. Both lists are built from the shared prefix table before the
 * menu opens and are not computed again on return to it. A list is written line by line, pausing
 * for a key when the page is full and again at its end. Printing at either pause hands over the
 * whole table, not just the page on the screen.
 */
#include "screens/sun/gray_line_tables.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "prefixdb/listed_places.h"
#include "prefixdb/prefix_table.h"
#include "screens/common/enter_calculation_date.h"
#include "screens/common/location_chooser.h"
#include "sun/gray_line_lines.h"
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
constexpr char kBar = static_cast<char>(179);
const std::string kPageKeys = " < PgDn > Next Page     (P)rint     < ESC > Exit ";
const std::string kPageKeysWithoutPrinter = " < PgDn > Next Page      < ESC > Exit ";
const std::string kPrintKey = " (P)rint ";
const std::string kEmptyDatabase = "The prefix database holds no records";
const std::array<std::string, 2> GrayLineItems = {" Sunrise Gray Line ", " Sunset Gray Line "};

// The page is full once an entry has been written below this row (15 entries, rows 8-22).
int LastRowBeforeFullPage() { return State().statusRow - 3; }

// Both lists of the place, computed once.
GrayLineReport ComputeLists(const CalculationDate& date, const Location& place) {
  OpenMessageWindow(kCalculatingLabel, true);
  ShowScreenNow();  // the wait message is seen while the lists are computed
  return MakeGrayLineReport(place, date, MonthName(MonthOf(date)), ListedPlacesOf(ThePrefixTable()));
}

// The printed table, then the page break.
bool PrintTable(const GrayLineTable& table) { return PrintReportLines(GrayLinePrintedLines(table)) && EndReportPage(); }

// Both pauses accept P even without a printer, though their key lines do not offer it then, so the
// missing printer is answered here with a beep.
void PrintOrBeep(const GrayLineTable& table) {
  if (State().printerAvailable)
    PrintTable(table);  // a failed write leaves the printer's message on the status line
  else
    Beep();
}

enum class PageAnswer { kNextPage, leave, print, kPassOver };

// Waits at a full page; true for PgDn, false for Esc.
bool WaitAtFullPage(const GrayLineTable& table) {
  const ProgramState& state = State();
  // The key line is written once, before the loop, so a message left by a failed print is not
  // covered while waiting for the next key.
  ShowStatus(state.printerAvailable ? kPageKeys : kPageKeysWithoutPrinter);
  for (;;) {
    switch (ReadAnswer<PageAnswer>({{ExtendedKey(kScanPageDown), PageAnswer::kNextPage},
                                    {OrdinaryKey(kKeyEscape), PageAnswer::leave},
                                    {OrdinaryKey('P'), PageAnswer::print},
                                    {kAnyExtendedKey, PageAnswer::kPassOver}})) {
      case PageAnswer::kNextPage: return true;
      case PageAnswer::leave: return false;
      case PageAnswer::print: PrintOrBeep(table); break;
      case PageAnswer::kPassOver: break;  // other extended keys neither beep nor answer
    }
  }
}

// Waits after the last entry until Esc.
void WaitAtEnd(const GrayLineTable& table) {
  const ProgramState& state = State();
  ShowStatus(state.printerAvailable ? kPrintKey + kExitLabel : kExitLabel);
  const std::vector<KeyAnswer<PageAnswer>> answers = {{OrdinaryKey(kKeyEscape), PageAnswer::leave},
                                                      {OrdinaryKey('P'), PageAnswer::print}};
  while (ReadAnswer(answers) == PageAnswer::print) PrintOrBeep(table);
}

void ShowTable(const GrayLineTable& table) {
  SetNormalColours();
  CenterText(kTitleRow, table.title);
  CenterText(kDateLineRow, table.dateLine);
  // Text starts in column 1 here, so the bar is written as part of each line to keep the left edge
  // of the table drawn.
  WriteTextAt(kHeadingRow, 1, kBar + GrayLineHeading() + kBar);
  int row = kFirstEntryRow;
  for (const std::string& line : table.entryLines) {
    WriteTextAt(row, 1, kBar + line);
    // Compares the row just written, then moves on. With the status line on row 24 the limit is
    // 21: an entry on row 21 goes on to row 22, and the one on row 22, the fifteenth, stops for a
    // key.
    if (row++ <= LastRowBeforeFullPage()) continue;
    // Esc at a full page goes straight back to the menu, skipping the remaining entries and the
    // wait at the end.
    if (!WaitAtFullPage(table)) return;
    // Clears from row 7 to just above the status line, so the title, date and heading stay for the
    // next page. Columns 2 to 79 leave the bars in column 1 standing, even beside rows the next
    // page does not fill.
    ClearWindow(2, kHeadingRow + 1, 79, State().statusRow - 1);
    row = kFirstEntryRow;
  }
  // Here row is the first free one below the entries: after entries on rows 8 to 10 it is 11, and
  // with none it is still 8.
  if (ThePrefixTable().recordCount <= 0) CenterText(row, kEmptyDatabase);
  if (!table.omittedLine.empty()) WriteTextAt(row, 2, table.omittedLine);
  WaitAtEnd(table);
}

}  // namespace

void RunGrayLine() {
  const std::optional<CalculationDate> date = EnterCalculationDate();
  if (!date) {
    ClearWorkArea();
    return;
  }
  const std::optional<ChosenLocation> chosen = ChooseLocation("", ChooserMode::Single);
  if (!chosen) return;
  // Kept outside the loop, so both menu choices and every return to the menu use the same report.
  const GrayLineReport report = ComputeLists(*date, chosen->place);
  for (;;) {
    // Removes the wait window on the first pass and the last table shown on later ones.
    ClearWorkArea();
    const int choice = PopupMenu(" GRAY LINE ", GrayLineItems, 2, kMenuRow);
    if (choice == 0) return;
    // Item 2 is the sunset list, matching the order of GrayLineItems; 0 has already returned, so 1
    // gives sunrise. Reordering the items means changing this test too.
    ShowTable(choice == 2 ? report.sunsetTable : report.sunriseTable);
  }
}
