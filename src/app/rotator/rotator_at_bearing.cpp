#include "app/rotator/rotator_at_bearing.h"

#include <cmath>

#include "geo/rotator_range.h"

#include "numtext/number_text.h"
#include "ui/keys.h"
#include "ui/show_screen_now.h"
#include "ui/window.h"

AntennaTurner RotatorTurner(const RotatorChoice& choice, const RotatorTiming& timing) {
  return [choice, timing](float bearing) {
    // While it turns, the status line follows it, and Esc stops it there. Positions are shown
    // as bearings, whatever the rotator's own scale (-3 on a -180 ... 180 rotator is 357).
    const auto progress = [bearing](float azimuth) {
      ShowStatus(" Turning the Antenna to" + ShownNumber(bearing) + "Degrees, now at" +
                 ShownNumber(RoundHalfEven(BearingOfAzimuth(azimuth))) + "   < ESC > Stops ");
      ShowScreenNow();
      return !EscapeWaiting();
    };
    const RotatorOutcome outcome = TurnRotator(choice, bearing, timing, progress);
    if (!outcome.done) return " Rotator: " + outcome.message + " ";
    return std::string(outcome.stopped ? " Antenna Stopped at" : " Antenna at") +
           ShownNumber(RoundHalfEven(BearingOfAzimuth(outcome.azimuth))) + "Degrees ";
  };
}
