#pragma once
// The MUF/FOT forecast of 36 paths of one length leaving one centre every 10 degrees.

// Asks for the solar flux, the calculation date, the UTC hour (the present one, to accept or
// change), the centre and the number of 36-degree hops (1 to 5, one decimal), then shows the
// MUF and FOT of the 36 bearings; (A)nother starts again from the flux and (P)rint prints the
// report, ends its page and returns. Esc in the flux, date, hour confirmation or location step
// returns; Esc in the hour field confirms the old hour again; Esc in the hop field goes back to
// the flux entry.
void ShowRadialMuf();
