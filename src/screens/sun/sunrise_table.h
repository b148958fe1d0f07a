#pragma once
// The " Sunrise-Sunset Table " function of the main menu.

// Asks for a place and shows the UTC sunrise and sunset of every day of the month currentMonth
// there, in two columns (days 1-16 and 17-31), with "24 Hr. Darkness" or "24 Hr. Daylight" on a
// day without sunrise or sunset. (A)nother asks for a month ("Month (1-12):") and then a place
// again; (P)rint, with a printer, prints the table. Esc at the table or at the month prompt
// sets currentMonth back to the month of today's date; Esc in the place menu keeps the month
// last chosen. Returns after either Esc.
void RunSunriseTable();
