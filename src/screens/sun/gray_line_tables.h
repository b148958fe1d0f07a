#pragma once
// The " Gray Line " function of the main menu.

// Asks for the calculation date and a place, then finds once the database entries whose own
// sunrise or sunset (UTC) falls within half an hour of the place's sunrise, and of its sunset
// (at most 70 each; a full list says how many more qualified). The " GRAY LINE " menu then
// shows either list in pages of 15 (PgDn for the next), with (P)rint when there is a printer;
// Esc at a list goes back to the menu, Esc in the menu (or in the date or the place dialog)
// returns.
void RunGrayLine();
