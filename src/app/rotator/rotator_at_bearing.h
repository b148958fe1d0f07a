#pragma once
// The program's --rotator MODEL[:DEVICE]: the Bearing-Distance result then turns the antenna
// through hamlib. A library of its own: the wholly static program cannot link hamlib.
#include <string>

#include "rotator/rotator.h"
#include "screens/geo/bearing_distance.h"

// The turner of the Bearing-Distance result: turns the rotator and gives the status-line text,
// " Antenna at 51 Degrees " or the reason it could not turn.
AntennaTurner RotatorTurner(const RotatorChoice& choice, const RotatorTiming& timing = {});
