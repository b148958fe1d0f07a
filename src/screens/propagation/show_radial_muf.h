#pragma once
// The MUF/FOT forecast of 36 paths of one length leaving one centre every 10 degrees.
#include "propagation/station.h"

// Asks for the solar flux, the calculation date, the UTC hour (the present one, to accept or
// change), the centre and the number of 36-degree hops (1 to 5, one decimal), then shows the
// MUF and FOT of the 36 bearings; (A)nother starts again from the flux and (P)rint prints the
// report, ends its page and returns. Esc in the flux, date, hour confirmation or location step
// returns; Esc in the hour field confirms the old hour again; Esc in the hop field goes back to
// the flux entry.
// With the itu model the result offers (M)ap, the coverage map of the centre at that hour for
// the station (ShowCoverageMap).
void ShowRadialMuf();
void ShowRadialMuf(const Station& station);
