#pragma once
// Which stored coordinates a place on the globe can have. A latitude beyond 90 degrees either
// way, a longitude beyond 180, a subnormal value (a few bits of noise next to 0), NaN and the
// infinities come only from a damaged file: such a coordinate is damaged. Exactly 90 and 180,
// and 0 of either sign, are places. Degrees, latitude north positive, longitude WEST positive.

inline constexpr float kLatitudeLimit = 90;    // degrees either side of the equator
inline constexpr float kLongitudeLimit = 180;  // degrees either side of Greenwich

bool IsLatitudeOnGlobe(float degrees);
bool IsLongitudeOnGlobe(float degrees);
bool IsPlaceOnGlobe(float latitudeDegrees, float longitudeDegrees);
