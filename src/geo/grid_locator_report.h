#pragma once
// The Grid Locator's answer line. Degrees, latitude north positive, longitude WEST positive.
#include <string>

// "40.00 N., 75.00 W. is in Grid FN20": the square that holds a point.
std::string PointInGridLine(float latitude, float longitude, const std::string& gridSquare);

// "FN20 is centered at 40.50 N., 75.00 W.": the centre of a typed square, shown as typed.
std::string GridCentreLine(const std::string& typedSquare, float latitude, float longitude);
