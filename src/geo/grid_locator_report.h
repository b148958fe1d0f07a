#pragma once
// The Grid Locator's answer line. Degrees, latitude north positive, longitude WEST positive.
#include <string>

// "40.00 N., 75.00 W. is in Grid FN20": the square that holds a point.
std::string PointInGridLine(float latitude, float longitude, const std::string& gridSquare);

// "FN20 is centered at 40.50 N., 75.00 W.": the centre of a typed square, shown as typed.
std::string GridCentreLine(const std::string& typedSquare, float latitude, float longitude);

struct GridLocatorReport {
  std::string square;  // the square that holds the point, or the typed one
  std::string line;    // PointInGridLine or GridCentreLine
};

// The Grid Locator's answer for a point (degrees): with no typed square, the square of 4 or 6
// characters (sixCharacters) that holds it; for a typed square, its centre, which the point is.
GridLocatorReport MakeGridLocatorReport(float latitude, float longitude, const std::string& typedSquare,
                                        bool sixCharacters);
