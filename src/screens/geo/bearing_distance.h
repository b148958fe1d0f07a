#pragma once
// The " Bearing-Distance " function: short- and long-path bearing and distance of a path.
#include <functional>
#include <string>

#include "screens/common/location_chooser.h"

// Turns the antenna to a bearing (whole degrees) and gives the status-line text of how it went.
using AntennaTurner = std::function<std::string(float bearing)>;

// Chooses a transmitter and a receiver, shows the result window and offers " (A)nother ";
// returns when the operator leaves a chooser menu or the result with Esc.
// With a turner, the result also offers R (the short-path bearing) and L (the long path).
void RunBearingDistance(const AntennaTurner& turner = {});

// The result window (interior columns 20-60, rows 5-19): from and to on rows 7 and 9, the
// bearings (whole degrees, seen from the transmitter) and distances (whole statute miles) on
// rows 11 to 17, each line from column 24; a long line runs on past the window. The normal
// colours are current afterwards.
void ShowBearingDistance(const Location& transmitter, const Location& receiver);
