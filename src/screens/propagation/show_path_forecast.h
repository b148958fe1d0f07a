#pragma once
// The hour-by-hour MUF/FOT forecast of a path between a transmitter and a receiver.

// Asks for the solar flux, the calculation date and the two locations, shows the path's date,
// ends with their sun lines, distance and beam heading, the MUF and FOT of every UTC hour and
// the hop line, and prints them on (P)rint, three reports to a page. (A)nother starts again
// from the flux. longPath takes the path the other way round the globe. Esc in the flux or date
// entry clears the work area and returns; Esc in the location menus returns; Esc at the result
// clears the work area and returns with escapeFlag true.
void ShowPathForecast(bool longPath);
