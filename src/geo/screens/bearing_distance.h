#pragma once
// The " Bearing-Distance " function: short- and long-path bearing and distance of a path.
#include "geo/screens/location_chooser.h"

// Chooses a transmitter and a receiver, shows the result window and offers " (A)nother ";
// returns when the operator leaves a chooser menu or the result with Esc (escapeFlag true).
void RunBearingDistance();

// The result window (interior columns 20-60, rows 5-19): from and to on rows 7 and 9, the
// bearings (whole degrees, seen from the transmitter) and distances (whole statute miles) on
// rows 11 to 17, each line from column 24; a long line runs on past the window. The normal
// colours are current afterwards.
void ShowBearingDistance(const Location& transmitter, const Location& receiver);
