#pragma once
// The entry of the day's 10.7 cm solar flux, which sets the sunspot number (and so the FOT
// table, SelectFotTable).
#include <optional>

#include "propagation/solar_activity.h"

// Asks "Solar Flux (65 to 350):" in a field of 3 characters, which first holds the flux kept in
// the data directory's Solar.dat when it is at most 3 days old (OfferedFlux): Enter takes it.
// The flux is the floor of the typed text's leading number (15. is 15, 1-5 is 1, a lone "." or
// "-" is 0); below 65 or above 350 it beeps and asks again with a fresh field, as the field does
// for letters. Gives, for an accepted flux, the typed text without outer blanks and the sunspot
// number; nothing after Esc, with the work area cleared.
std::optional<SolarActivity> EnterSolarActivity();
