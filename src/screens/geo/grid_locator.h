#pragma once
// The " Grid Locator " function: the grid square of a place, or the centre of a typed square.

// The " TARGET LOCATION " menu of the five ways, then one line in a window: "40.00 N.,
// 75.00 W. is in Grid FN20" for a place (4 or 6 characters as sixDigitGrid says), or "FN20 is
// centered at 40.50 N., 75.00 W." for a typed square, shown as typed. (A)nother starts again.
// Esc in the menu, the prefix search, the grid-square field or at the result ends it; Esc in
// the record browser or the latitude/longitude entry shows the menu again.
void RunGridLocator();
