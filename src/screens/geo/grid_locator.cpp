/*
 * Loops from the menu of ways to a one-line answer and the question after it. ObtainTarget brings
 * the chosen way's place to degrees in a Target, and its WayEnd tells RunGridLocator whether to
 * show an answer, show the menu again or return. ShowAnswer builds the line from the Target and
 * opens a window wide enough for the current square size.
 */
#include "screens/geo/grid_locator.h"

#include <optional>
#include <string>
#include <utility>

#include "geo/angles.h"
#include "geo/grid_locator_report.h"
#include "geo/grid_square.h"
#include "screens/common/another_or_exit.h"
#include "screens/common/browse_for_place.h"
#include "screens/common/enter_grid_square.h"
#include "screens/common/enter_lat_lon.h"
#include "screens/common/location_chooser.h"
#include "screens/prefixdb/prefix_search.h"
#include "ui/popup_menu.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kMenuRow = 10;
constexpr int kWindowLeft = 19;
constexpr int kWindowTop = 9;
// With 4-character squares the longest answer is two characters shorter than the one below: 39,
// centred from column 21 to 59.
constexpr int kWindowRight = 59;
// With 6-character squares the longest answer, "AA00AA is centered at 89.98 S., 179.96 W.",
// has 41 characters, centred from column 20 to 60: the window reaches one column further.
constexpr int kSixCharacterWindowRight = 60;
constexpr int kWindowBottom = 11;
constexpr int kAnswerRow = 10;

// How a way ended: with a place, back to the menu, or out of the Grid Locator.
enum class WayEnd { place, menu, leave };

// The target of one way in degrees (north and west positive), and the typed square of way 5.
struct Target {
  float latitude = 0;
  float longitude = 0;
  // Filled by the grid-square way alone; the other ways leave it empty.
  std::string typedSquare;
};

WayEnd ObtainTarget(LocationSource source, Target& target) {
  ProgramState& state = State();
  // These two hold radians, for the ways that break out of the switch to the conversion at the
  // end. The ways that already have degrees write to the target and return.
  float latitude = 0;
  float longitude = 0;
  switch (source) {
    case LocationSource::HomeLocation:
      target.latitude = state.homeLatitude;
      target.longitude = state.homeLongitude;
      return WayEnd::place;
    case LocationSource::Prefix: {
      const std::optional<PrefixPick> pick = SearchPrefix();
      // Esc here ends the whole function, while in the record browser and the latitude/longitude
      // entry it goes back to the menu.
      if (!pick) return WayEnd::leave;
      latitude = pick->place.latitude;
      longitude = pick->place.longitude;
      break;
    }
    case LocationSource::Select: {
      const std::optional<PlaceInDegrees> place = BrowseForPlace();
      if (!place) return WayEnd::menu;
      target.latitude = place->latitude;
      target.longitude = place->longitude;
      return WayEnd::place;
    }
    case LocationSource::LatLon: {
      const std::optional<GeoPoint> point = EnterLatLon();
      if (!point) return WayEnd::menu;
      latitude = point->latitude;
      longitude = point->longitude;
      break;
    }
    case LocationSource::GridSquare: {
      std::optional<TypedGridSquare> square = EnterGridSquare();
      if (!square) return WayEnd::leave;
      target.typedSquare = std::move(square->text);
      latitude = square->centre.latitude;
      longitude = square->centre.longitude;
      break;
    }
    case LocationSource::None: break;
  }
  // A latitude of 0.7069 radians becomes 40.5 degrees here. A home latitude of 40.5 must not come
  // this way: it would be taken for radians and turn into about 2320.
  target.latitude = RadToDeg(latitude);
  target.longitude = RadToDeg(longitude);
  return WayEnd::place;
}

void ShowAnswer(const Target& target) {
  const GridLocatorReport report =
      MakeGridLocatorReport(target.latitude, target.longitude, target.typedSquare, State().sixDigitGrid);
  // The same setting chose the square size of the report, so the line and the window's right edge
  // agree.
  OpenWindow(kWindowLeft, kWindowTop, State().sixDigitGrid ? kSixCharacterWindowRight : kWindowRight, kWindowBottom);
  CenterText(kAnswerRow, report.line);
}

}  // namespace

void RunGridLocator() {
  for (;;) {
    const int choice = PopupMenu(" TARGET LOCATION ", LocationItems, 5, kMenuRow);
    // 0 is Esc in the menu; past this line the choice is one of the ways, numbered from 1 as
    // LocationSource numbers them.
    if (choice == 0) return;
    // Made anew each round, so a square typed earlier does not reach the answer for another way.
    Target target;
    const WayEnd end = ObtainTarget(static_cast<LocationSource>(choice), target);
    if (end == WayEnd::leave) return;
    if (end == WayEnd::menu) {
      // A way left with Esc may have left its window on the work area, where the menu comes up
      // next.
      ClearWorkArea();
      continue;
    }
    ShowAnswer(target);
    if (!AskAnotherOrExit()) return;
  }
}
