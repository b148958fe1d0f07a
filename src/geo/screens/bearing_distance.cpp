#include "geo/screens/bearing_distance.h"

#include "geo/bearing_distance_report.h"
#include "geo/screens/another_or_exit.h"
#include "geo/screens/shown_distance_unit.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kWindowLeft = 20;
constexpr int kWindowTop = 5;
constexpr int kWindowRight = 60;
constexpr int kWindowBottom = 19;
constexpr int kTextColumn = 24;
constexpr int kFirstTextRow = 7;

}  // namespace

void ShowBearingDistance(const Location& transmitter, const Location& receiver) {
  const BearingDistanceReport report = MakeBearingDistanceReport(transmitter, receiver, ShownDistanceUnit());
  OpenWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
  const std::string lines[] = {report.fromLine,         report.toLine,
                               report.shortBearingLine, report.shortDistanceLine,
                               report.longBearingLine,  report.longDistanceLine};
  int row = kFirstTextRow;
  for (const std::string& line : lines) {
    WriteTextAt(row, kTextColumn, line);
    row += 2;
  }
  SetNormalColours();
}

void RunBearingDistance() {
  ProgramState& state = State();
  do {
    state.escapeFlag = false;
    Location transmitter;
    Location receiver;
    ChooseTxRxLocations(transmitter, receiver);
    if (state.escapeFlag) return;
    ShowBearingDistance(transmitter, receiver);
  } while (AskAnotherOrExit());
}
