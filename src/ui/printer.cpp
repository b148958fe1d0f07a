#include "ui/printer.h"

#include "numtext/cp437_text.h"
#include "ui/platform/platform.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {
bool Report(const PrintResult& result) {
  if (!result.ok) ShowStatus(" Printer: " + result.message + " ");
  return result.ok;
}
}  // namespace

// Texts from the database reach the printed lines as stored: their control codes are replaced
// here, so that Printer.txt holds no control byte but the line ends and the page breaks.
bool PrintReportLine(const std::string& line) { return Report(ThePlatform().PrintLine(PrintableLine(line))); }

bool PrintReportLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!PrintReportLine(line)) return false;
  }
  return true;
}

bool EndReportPage() { return Report(ThePlatform().PrintPageBreak(State().pageBreak)); }

bool EndReportPageAsLine() { return EndReportPage() && PrintReportLine(""); }
