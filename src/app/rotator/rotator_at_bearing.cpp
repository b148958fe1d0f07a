#include "app/rotator/rotator_at_bearing.h"

#include <cmath>

#include "numtext/number_text.h"

AntennaTurner RotatorTurner(const RotatorChoice& choice) {
  return [choice](float bearing) {
    const RotatorOutcome outcome = TurnRotator(choice, bearing);
    if (!outcome.done) return " Rotator: " + outcome.message + " ";
    return " Antenna at" + ShownNumber(RoundHalfEven(outcome.azimuth)) + "Degrees ";
  };
}
