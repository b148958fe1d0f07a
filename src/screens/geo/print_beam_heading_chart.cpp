#include "screens/geo/print_beam_heading_chart.h"

#include "screens/common/location_chooser.h"
#include "screens/common/shown_distance_unit.h"
#include "geo/beam_heading_chart.h"
#include "prefixdb/listed_places.h"
#include "prefixdb/prefix_table.h"
#include "ui/keys.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

// Prints one page, ended by the page-break text as a line of its own. False when a printer write
// failed.
bool PrintPage(const BeamHeadingPage& page) {
  for (const std::string& line : page.head) {
    if (!PrintReportLine(line)) return false;
  }
  for (const std::string& line : page.entryLines) {
    if (EscapeWaiting()) {
      State().escapeFlag = true;
      break;
    }
    if (!PrintReportLine(line)) return false;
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
  const std::vector<BeamHeadingEntry> entries = ListedPlacesOf(ThePrefixTable());
  const int pageCount = BeamHeadingPageCount(entries.size());
  // A page at a time: the chart is never held whole.
  for (int number = 1; number <= pageCount; ++number) {
    const bool printed =
        PrintPage(MakeBeamHeadingPage(origin.latitude, origin.longitude, entries, number, ShownDistanceUnit()));
    if (printed && !state.escapeFlag && number != pageCount) continue;
    // Keys typed while the chart printed are dropped: none reaches the menu after it (an Esc
    // there would ask to quit), nor takes the printer's message away unseen.
    DropWaitingKeys();
    if (!printed) ReadKey();  // the printer's message stays until the operator has seen it
    return;
  }
}
