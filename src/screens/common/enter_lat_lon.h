#pragma once
// The two-field entry of a latitude and longitude in decimal degrees: signed, north and WEST
// positive, south and east negative (the prompts do not say so), or with the hemisphere letter
// before or after the degrees ("42.36N", "11.6E", "E11.6"; see geo/typed_degrees.h).

// Asks for the latitude (-90 ... 90, field of 6) and then the longitude (-180 ... 180, field of
// 8); a value outside its limits beeps and is asked again. The outputs are in radians. Esc in
// the first field changes neither output; Esc in the second leaves the latitude set. Either
// way escapeFlag is true and the caller treats the entry as abandoned. The normal colours are
// made current first; each field ends with the work area cleared.
void EnterLatLon(float& latitude, float& longitude);
