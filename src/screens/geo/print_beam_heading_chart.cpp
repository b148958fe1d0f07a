#include "screens/geo/print_beam_heading_chart.h"

#include "geo/beam_heading_chart.h"
#include "prefixdb/listed_places.h"
#include "prefixdb/prefix_table.h"
#include "screens/common/location_chooser.h"
#include "screens/common/shown_distance_unit.h"
#include "ui/keys.h"
#include "ui/printer.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

// How a page's printing ended: whole, stopped by an Esc waiting (the page then ended early), or
// with a printer write that failed.
enum class PageEnd { Printed, Stopped, Failed };

// Prints one page, ended by the page-break text as a line of its own.
PageEnd PrintPage(const BeamHeadingPage& page) {
  for (const std::string& line : page.head) {
    if (!PrintReportLine(line)) return PageEnd::Failed;
  }
  bool stopped = false;
  for (const std::string& line : page.entryLines) {
    if (EscapeWaiting()) {
      stopped = true;
      break;
    }
    if (!PrintReportLine(line)) return PageEnd::Failed;
  }
  if (!EndReportPageAsLine()) return PageEnd::Failed;
  return stopped ? PageEnd::Stopped : PageEnd::Printed;
}

}  // namespace

void PrintBeamHeadingChart() {
  ClearWorkArea();
  const std::optional<ChosenLocation> chosen = ChooseLocation("", ChooserMode::Single);
  if (!chosen) return;
  const Location& origin = chosen->place;
  const std::vector<BeamHeadingEntry> entries = ListedPlacesOf(ThePrefixTable());
  const int pageCount = BeamHeadingPageCount(entries.size());
  // A page at a time: the chart is never held whole.
  for (int number = 1; number <= pageCount; ++number) {
    const PageEnd end =
        PrintPage(MakeBeamHeadingPage(origin.latitude, origin.longitude, entries, number, ShownDistanceUnit()));
    const bool printed = end != PageEnd::Failed;
    if (end == PageEnd::Printed && number != pageCount) continue;
    // Keys typed while the chart printed are dropped: none reaches the menu after it (an Esc
    // there would ask to quit), nor takes the printer's message away unseen.
    DropWaitingKeys();
    if (!printed) ReadKey();  // the printer's message stays until the operator has seen it
    return;
  }
}
