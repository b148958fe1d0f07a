#include "geo/screens/print_beam_heading_chart.h"

#include "geo/beam_heading_chart.h"
#include "common_screens/location_chooser.h"
#include "common_screens/shown_distance_unit.h"
#include "prefixdb/prefix_table.h"
#include "ui/keys.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

BeamHeadingEntry EntryOf(const PrefixRecord& record) {
  return BeamHeadingEntry{record.prefix, record.country, record.continent, record.latitude, record.longitude};
}

// Prints one page from entry r on, ended by the page-break text as a line of its own; r is then
// the first entry of the next page. False when a printer write failed.
bool PrintPage(const Location& origin, int page, int& r) {
  ProgramState& state = State();
  const PrefixTable& table = ThePrefixTable();
  for (const std::string& line : BeamHeadingPageHead(origin.latitude, origin.longitude, page)) {
    if (!PrintReportLine(line)) return false;
  }
  while (r <= table.recordCount) {
    if (EscapeWaiting()) {
      state.escapeFlag = true;
      break;
    }
    const BeamHeadingEntry entry = EntryOf(table.records(r));
    if (!PrintReportLine(BeamHeadingEntryLine(origin.latitude, origin.longitude, entry, ShownDistanceUnit()))) {
      return false;
    }
    if (r++ % kBeamHeadingEntriesPerPage == 0) break;
  }
  return EndReportPageAsLine();
}

}  // namespace

void PrintBeamHeadingChart() {
  ProgramState& state = State();
  ClearWorkArea();
  Location origin;
  ChooseLocation("", ChooserMode::Single, origin);
  if (state.escapeFlag) return;
  int r = 1;
  for (int page = 1;; ++page) {
    const bool printed = PrintPage(origin, page, r);
    if (printed && !state.escapeFlag && r <= ThePrefixTable().recordCount) continue;
    // Keys typed while the chart printed are dropped: none reaches the menu after it (an Esc
    // there would ask to quit), nor takes the printer's message away unseen.
    DropWaitingKeys();
    if (!printed) ReadKey();  // the printer's message stays until the operator has seen it
    return;
  }
}
