#pragma once
// Choosing a place in one of five ways, alone or as the two ends of a path.
#include <array>
#include <optional>
#include <string>

#include "geo/bearing_distance_report.h"

// A chosen place: latitude and longitude in radians (north and WEST positive), and the trimmed
// country and prefix of the database entry when it came from a prefix search (both empty for
// every other way). The same record the report builders take.
using Location = ReportPlace;

// The ways, numbered as the full chooser menu numbers them; None: no way was used (Esc).
enum class LocationSource : int { None = 0, HomeLocation = 1, Prefix = 2, Select = 3, LatLon = 4, GridSquare = 5 };

// The menu texts of the ways, in their order.
inline const std::array<std::string, 5> LocationItems = {" Home Location ", " Prefix ", " Select ", " Lat. - Lon. ",
                                                         " Grid Square "};

enum class ChooserMode : int { Single = 0, Transmitter = 1, Receiver = 2 };

// A place and the way it was got by.
struct ChosenLocation {
  Location place;
  LocationSource way = LocationSource::None;
};

// The two ends of a path.
struct PathEnds {
  Location transmitter;
  Location receiver;
};

// The menu of ways under the title at row 9, then the way chosen; gives the place and the way
// it was got by, or nothing after Esc in the menu (the work area is then cleared).
// Esc inside a way shows the menu again. The home location comes from homeLatitude and
// homeLongitude (degrees); Select takes a record of the browser (an empty table shows the menu
// again); Lat. - Lon. redraws the outer frame. A Receiver call is given the way its transmitter
// was got by: after the home location it offers only the other four ways.
std::optional<ChosenLocation> ChooseLocation(const std::string& title, ChooserMode mode,
                                             LocationSource transmitterWay = LocationSource::None);

// " Transmitter Location ", then " Receiver Location ". When both are the same point (exact
// comparison of the radians) it beeps and both are chosen anew. Nothing when the operator left
// either menu with Esc.
std::optional<PathEnds> ChooseTxRxLocations();
