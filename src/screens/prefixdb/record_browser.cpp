// BrowseRecords: pages of stored display lines between a heading and the frame's bottom edge.
#include "screens/prefixdb/record_browser.h"

#include <cstdint>
#include <string>

#include "ui/keys.h"
#include "ui/popup_menu.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kPageSize = 20;
constexpr int kHeadingRow = 2;
constexpr int kRuleRow = 3;
constexpr int kFirstListRow = 4;
constexpr int kLastListRow = kFirstListRow + kPageSize - 1;  // 23
constexpr int kBottomEdgeRow = 25;

struct Heading {
  int column;
  const char* text;
};
constexpr Heading kHeadings[] = {{4, "Pfx"},   {19, "Country"},  {41, "Continent"},
                                 {54, "Zone"}, {60, "Latitude"}, {70, "Longitude"}};
// Columns of the separators inside a display line, joined to the rule and the bottom edge.
constexpr int kSeparatorColumns[] = {8, 40, 53, 59, 69};

// These codes lie above 127, so they are held unsigned and cast to char where a string takes them.
constexpr std::uint8_t kVerticalLine = 179;
constexpr std::uint8_t kLightShade = 176;
constexpr std::uint8_t kDoubleRule = 205;
constexpr std::uint8_t kRuleLeftJoin = 198;
constexpr std::uint8_t kRuleRightJoin = 181;
constexpr std::uint8_t kRuleDownJoin = 209;
constexpr std::uint8_t kEdgeUpJoin = 207;

const std::string kStatusBack = "< Home > < PgUp > ";
const std::string kStatusForward = "< End > < PgDn > ";

// Between key presses current equals top + currentRow - 4: with top 21 and the highlight on row 6,
// record 23 is current. Code that changes one of the three must keep the others in step.
struct BrowserView {
  int top = 1;      // record on the first list row; always a multiple of 20 plus 1
  int current = 1;  // highlighted record
  int currentRow = kFirstListRow;
  int lastShown = 0;   // last record on the page on screen
  bool atEnd = false;  // the page holds the last record
  bool highlightLast = false;
};

// A row of separators with light shade between them, where no record is left to show.
std::string FillerRow() {
  std::string row(1, static_cast<char>(kVerticalLine));
  // The six widths and seven separators add up to 80 columns, and the inner separators fall on
  // columns 8, 40, 53, 59 and 69, the same as kSeparatorColumns. Change the two together.
  for (int width : {6, 31, 12, 5, 9, 10}) {
    row.append(static_cast<std::size_t>(width), static_cast<char>(kLightShade));
    row.push_back(static_cast<char>(kVerticalLine));
  }
  return row;
}

void SetHighlightColours() { SetColour(State().backgroundColour, State().foregroundColour); }

// Leaves the normal colours set, so a highlighted row does not affect what is written next.
void WriteRecordRow(int row, int record, bool highlighted) {
  if (highlighted)
    SetHighlightColours();
  else
    SetNormalColours();
  WriteTextAt(row, 1, ThePrefixTable().DisplayLines(record));
  SetNormalColours();
}

void DrawHeadingAndRules() {
  DrawOuterFrame();
  SetNormalColours();
  for (const Heading& heading : kHeadings) WriteTextAt(kHeadingRow, heading.column, heading.text);
  std::string rule(1, static_cast<char>(kRuleLeftJoin));
  // 78 characters and the two end joins span the 80 columns. The separator joins are put over the
  // finished rule afterwards.
  rule.append(78, static_cast<char>(kDoubleRule));
  rule.push_back(static_cast<char>(kRuleRightJoin));
  WriteTextAt(kRuleRow, 1, rule);
  for (int column : kSeparatorColumns) {
    PutCellChar(kRuleRow, column, kRuleDownJoin);
    PutCellChar(kBottomEdgeRow, column, kEdgeUpJoin);
  }
}

// The end of the table is tested first; after that, lastShown above 20 tells a middle page from
// the first one.
void ShowBrowserStatus(const BrowserView& view) {
  if (view.atEnd)
    ShowStatus(ListKeysHelp() + kStatusBack);
  else if (view.lastShown > kPageSize)
    ShowStatus(ListKeysHelp() + kStatusBack + kStatusForward);
  else
    ShowStatus(ListKeysHelp() + kStatusForward);
}

// Draws the page that starts at view.top, then the highlight, then the status line. It sets
// lastShown and can turn atEnd on but never off, so a move towards the start must clear atEnd
// before calling.
void DrawPage(BrowserView& view) {
  const int recordCount = ThePrefixTable().recordCount;
  SetNormalColours();
  int row = kFirstListRow;
  if (recordCount < view.top) {
    // Nothing to show on this page (only an empty table gets here).
    view.atEnd = true;
    view.lastShown = recordCount;
  } else {
    // The loop ends only through its breaks, which skip the ++row of the for; each break therefore
    // steps row itself, so that fillers start below the last record. With 45 records and top 41,
    // records fill rows 4 to 8 and fillers rows 9 to 23.
    for (int record = view.top;; ++record, ++row) {
      WriteRecordRow(row, record, false);
      view.lastShown = record;
      if (record == recordCount) {
        view.atEnd = true;
        ++row;
        break;
      }
      if (row == kLastListRow) {
        ++row;
        break;
      }
    }
  }
  for (; row <= kLastListRow; ++row) WriteTextAt(row, 1, FillerRow());

  // An empty table has no record to highlight.
  if (recordCount >= view.top) {
    // Set only when the highlight moves up from a page's first row; the page before is always
    // full, so record top + 19 exists. The flag serves one drawing.
    if (view.highlightLast) {
      WriteRecordRow(view.currentRow, view.top + kPageSize - 1, true);
      view.highlightLast = false;
    } else {
      WriteRecordRow(view.currentRow, view.top, true);
    }
  }
  ShowBrowserStatus(view);
}

// A new page on screen with its first record highlighted.
void ShowPageFrom(BrowserView& view, int top) {
  view.top = top;
  view.current = top;
  view.currentRow = kFirstListRow;
  DrawPage(view);
}

// Redraws the old row plain before the position changes, then the new one highlighted. There is no
// range check: the caller makes sure that the target is on this page.
void MoveHighlight(BrowserView& view, int step) {
  WriteRecordRow(view.currentRow, view.current, false);
  view.current += step;
  view.currentRow += step;
  WriteRecordRow(view.currentRow, view.current, true);
}

void PressUp(BrowserView& view) {
  if (view.currentRow > kFirstListRow) {
    MoveHighlight(view, -1);
  } else if (view.current == 1) {
    Beep();
  } else {
    // From record 21 on row 4 this gives top 1, current 20 and row 23. ShowPageFrom would not do,
    // because it highlights the first record.
    view.top -= kPageSize;
    view.currentRow = kLastListRow;
    view.current = view.top + kPageSize - 1;
    view.highlightLast = true;
    view.atEnd = false;
    DrawPage(view);
  }
}

void PressDown(BrowserView& view) {
  const int recordCount = ThePrefixTable().recordCount;
  // Also catches an empty table, where current is 1 and the count 0.
  if (view.current >= recordCount)
    Beep();
  else if (view.currentRow == kLastListRow)
    ShowPageFrom(view, view.lastShown + 1);
  else
    MoveHighlight(view, +1);
}

void PressPageUp(BrowserView& view) {
  if (view.top == 1) {
    Beep();
    return;
  }
  view.atEnd = false;
  // top is a multiple of 20 plus 1 and not 1 here, so the result is at least 1.
  ShowPageFrom(view, view.top - kPageSize);
}

// While atEnd is false the page is full and a record follows lastShown, so the next page is never
// empty.
void PressPageDown(BrowserView& view) {
  if (view.atEnd)
    Beep();
  else
    ShowPageFrom(view, view.lastShown + 1);
}

void PressHome(BrowserView& view) {
  if (view.top == 1) {
    Beep();
    return;
  }
  view.atEnd = false;
  ShowPageFrom(view, 1);
}

void PressEnd(BrowserView& view) {
  const int recordCount = ThePrefixTable().recordCount;
  // True when this page already reaches the last record, and for any table of 20 records or fewer.
  if (view.top > recordCount - kPageSize) {
    Beep();
    return;
  }
  view.atEnd = true;
  // 45 records give 20 * 2 + 1 = 41. An exact multiple needs its own case: 40 records give 21,
  // where the first formula would give 41, past the end.
  const int lastTop =
      recordCount % kPageSize != 0 ? kPageSize * (recordCount / kPageSize) + 1 : recordCount - kPageSize + 1;
  ShowPageFrom(view, lastTop);
}

}  // namespace

std::optional<int> BrowseRecords() {
  std::optional<int> recordNumber;
  BrowserView view;
  DrawHeadingAndRules();
  DrawPage(view);

  while (true) {
    const KeyCode key = ReadKey();
    if (IsOrdinaryKey(key, kKeyEnter)) {
      // current is 1 even with no records, so the count is checked before an index is given out.
      if (ThePrefixTable().recordCount < 1) {
        Beep();
        continue;
      }
      // The table index, not the stored number: a file written elsewhere may carry stale numbers.
      recordNumber = view.current;
      break;
    }
    if (IsOrdinaryKey(key, kKeyEscape)) break;
    if (IsExtendedKey(key, kScanUp))
      PressUp(view);
    else if (IsExtendedKey(key, kScanDown))
      PressDown(view);
    else if (IsExtendedKey(key, kScanPageUp))
      PressPageUp(view);
    else if (IsExtendedKey(key, kScanPageDown))
      PressPageDown(view);
    else if (IsExtendedKey(key, kScanHome))
      PressHome(view);
    else if (IsExtendedKey(key, kScanEnd))
      PressEnd(view);
    else
      Beep();
  }
  SetNormalColours();
  DrawOuterFrame();
  return recordNumber;
}
