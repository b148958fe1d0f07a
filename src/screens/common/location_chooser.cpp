/*
 * Turns a menu choice into a Location in radians, whichever way it was got. ChooseLocation shows
 * the menu and hands the chosen way to ObtainLocation; a false from there brings the menu back,
 * and Esc in the menu itself ends the choice. ChooseTxRxLocations runs this twice, passes the
 * transmitter's way on to the receiver's menu, and starts over when the two points are equal.
 */
#include "screens/common/location_chooser.h"

#include <optional>
#include <span>
#include <utility>

#include "geo/angles.h"
#include "screens/common/browse_for_place.h"
#include "screens/common/enter_grid_square.h"
#include "screens/common/enter_lat_lon.h"
#include "screens/prefixdb/prefix_search.h"
#include "ui/keys.h"
#include "ui/popup_menu.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

constexpr int kChooserMenuRow = 9;

// Runs one way; false when it was left with Esc (or gave nothing), so the menu comes again.
bool ObtainLocation(LocationSource source, Location& location) {
  const ProgramState& state = State();
  switch (source) {
    case LocationSource::HomeLocation:
      // The home and a browsed record are held in degrees, so these two ways convert; the other
      // three already give radians.
      location.latitude = DegToRad(state.homeLatitude);
      location.longitude = DegToRad(state.homeLongitude);
      return true;
    case LocationSource::Prefix: {
      std::optional<PrefixPick> pick = SearchPrefix();
      if (!pick) return false;
      location.latitude = pick->place.latitude;
      location.longitude = pick->place.longitude;
      location.name = std::move(pick->country);
      location.prefix = std::move(pick->prefix);
      return true;
    }
    case LocationSource::Select: {
      const std::optional<PlaceInDegrees> place = BrowseForPlace();
      if (!place) return false;
      location.latitude = DegToRad(place->latitude);
      location.longitude = DegToRad(place->longitude);
      return true;
    }
    case LocationSource::LatLon: {
      const std::optional<GeoPoint> point = EnterLatLon();
      // Drawn before the test, so the frame comes back after Esc as well.
      DrawOuterFrame();
      if (!point) return false;
      location.latitude = point->latitude;
      location.longitude = point->longitude;
      return true;
    }
    case LocationSource::GridSquare: {
      const std::optional<TypedGridSquare> square = EnterGridSquare();
      if (!square) return false;
      location.latitude = square->centre.latitude;
      location.longitude = square->centre.longitude;
      return true;
    }
    case LocationSource::None: break;
  }
  return false;
}

}  // namespace

std::optional<ChosenLocation> ChooseLocation(const std::string& title, ChooserMode mode,
                                             LocationSource transmitterWay) {
  // A receiver at home too would be the same point as the transmitter, which ChooseTxRxLocations
  // turns away.
  const bool withoutHome = mode == ChooserMode::Receiver && transmitterWay == LocationSource::HomeLocation;
  const std::span<const std::string> allWays(LocationItems);
  const std::span<const std::string> ways = withoutHome ? allWays.subspan(1) : allWays;
  const int count = static_cast<int>(ways.size());
  for (;;) {
    int choice = PopupMenu(title, ways, count, kChooserMenuRow);
    if (choice == 0) {
      ClearWorkArea();
      return std::nullopt;
    }
    // Without the home entry the menu starts at Prefix: its item 1 becomes 2,
    // LocationSource::Prefix, and its item 4 becomes 5, GridSquare.
    if (withoutHome) ++choice;
    const auto way = static_cast<LocationSource>(choice);
    // New for each round, so a way that was left hands nothing on to the next one.
    Location location;
    if (ObtainLocation(way, location)) return ChosenLocation{location, way};
    ClearWorkArea();  // a way left with Esc may leave its window behind
  }
}

std::optional<PathEnds> ChooseTxRxLocations() {
  for (;;) {
    const std::optional<ChosenLocation> transmitter =
        ChooseLocation(" Transmitter Location ", ChooserMode::Transmitter);
    if (!transmitter) return std::nullopt;
    const std::optional<ChosenLocation> receiver =
        ChooseLocation(" Receiver Location ", ChooserMode::Receiver, transmitter->way);
    if (!receiver) return std::nullopt;
    const Location& tx = transmitter->place;
    const Location& rx = receiver->place;
    // One differing coordinate is enough to make a path; two ends at one point have no bearing
    // between them.
    if (rx.latitude != tx.latitude || rx.longitude != tx.longitude) return PathEnds{tx, rx};
    Beep();
  }
}
