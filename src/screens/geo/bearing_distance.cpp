/*
 * Runs a loop of choosing two ends, showing their figures in a window and asking what comes next.
 * Without a turner the question is the plain one of AskAnotherOrExit; with one,
 * AskAnotherTurnOrExit also takes the keys that turn the antenna and stays on the same result
 * until A or Esc. Both questions answer true for another path and false to return, and Esc in a
 * chooser menu returns as well.
 */
#include "screens/geo/bearing_distance.h"

#include "geo/bearing_distance_report.h"
#include "numtext/number_text.h"
#include "screens/common/another_or_exit.h"
#include "screens/common/shown_distance_unit.h"
#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

namespace {

constexpr int kWindowLeft = 20;
constexpr int kWindowTop = 5;
constexpr int kWindowRight = 60;
constexpr int kWindowBottom = 19;
constexpr int kTextColumn = 24;
constexpr int kFirstTextRow = 7;

constexpr const char* kRotatorPrompt = " (A)nother   (R) Turn to S/P   (L) Turn to L/P   < ESC > to Exit ";

// The result's question with a rotator: A and Esc as without one, R and L turn the antenna
// and say how it went on the status line, and the question stays.
bool AskAnotherTurnOrExit(const AntennaTurner& turner, const PathFigureValues& figures) {
  enum class Answer { another, leave, kShortPath, kLongPath };
  // Shown once, ahead of the loop: after a turn the turner's text takes its place, while the same
  // four keys are still awaited.
  ShowStatus(kRotatorPrompt);
  for (;;) {
    float bearing = 0;
    switch (ReadAnswer<Answer>({{OrdinaryKey('A'), Answer::another},
                                {OrdinaryKey(kKeyEscape), Answer::leave},
                                {OrdinaryKey('R'), Answer::kShortPath},
                                {OrdinaryKey('L'), Answer::kLongPath}})) {
      case Answer::another: ClearWorkArea(); return true;
      case Answer::leave: return false;
      case Answer::kShortPath: bearing = figures.shortBearing; break;
      case Answer::kLongPath: bearing = figures.longBearing; break;
    }
    ShowStatus(" Turning the Antenna to" + ShownNumber(bearing) + "Degrees.... Please Wait ");
    ShowScreenNow();  // the turn takes a while: the operator sees it start
    // The turner runs to its end before its text is shown, and this loop reads no key in the
    // meantime.
    ShowStatus(turner(bearing));
  }
}

}  // namespace

void ShowBearingDistance(const Location& transmitter, const Location& receiver) {
  const BearingDistanceReport report = MakeBearingDistanceReport(transmitter, receiver, ShownDistanceUnit());
  OpenWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
  int row = kFirstTextRow;
  for (const std::string& line : BearingDistanceLines(report)) {
    WriteTextAt(row, kTextColumn, line);
    // Every other row stays blank: the lines go on rows 7, 9, 11 and so on, the sixth on row 17.
    row += 2;
  }
  SetNormalColours();
}

void RunBearingDistance(const AntennaTurner& turner) {
  for (;;) {
    const std::optional<PathEnds> ends = ChooseTxRxLocations();
    if (!ends) return;
    const Location& transmitter = ends->transmitter;
    const Location& receiver = ends->receiver;
    ShowBearingDistance(transmitter, receiver);
    // An empty std::function tests false here; calling one would throw std::bad_function_call.
    if (!turner) {
      if (!AskAnotherOrExit()) return;
      continue;
    }
    // Only the two bearings are used from this second report, so no distance unit is passed.
    if (!AskAnotherTurnOrExit(turner, MakeBearingDistanceReport(transmitter, receiver).figures)) return;
  }
}
