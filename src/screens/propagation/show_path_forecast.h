#pragma once
// The hour-by-hour MUF/FOT forecast of a path between a transmitter and a receiver.
#include "propagation/station.h"

// Asks for the solar flux, the calculation date and the two locations, shows the path's date,
// ends with their sun lines, distance and beam heading, the MUF and FOT of every UTC hour and
// the hop line, and prints them on (P)rint, three reports to a page. (A)nother starts again
// from the flux. longPath takes the path the other way round the globe. Esc in the flux or date
// entry clears the work area and returns; Esc in the location menus returns; Esc at the result
// clears the work area and returns.
void ShowPathForecast(bool longPath);

// The same for a station. With the itu model the result has a second page, (B)ands: the
// band-by-hour REL chart of the station (the chart tarvolin-calc forecast --signal prints),
// which (P)rint prints while it is shown; B turns back to the hours. The frame's top line then
// names the model and the path: " Short Path, model itu ".
void ShowPathForecast(bool longPath, const Station& station);
