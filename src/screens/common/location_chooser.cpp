#include "screens/common/location_chooser.h"

#include <span>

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
  ProgramState& state = State();
  location.name.clear();
  location.prefix.clear();
  switch (source) {
    case LocationSource::HomeLocation:
      location.latitude = DegToRad(state.homeLatitude);
      location.longitude = DegToRad(state.homeLongitude);
      return true;
    case LocationSource::Prefix:
      SearchPrefix(location.latitude, location.longitude, location.name, location.prefix);
      break;
    case LocationSource::Select: {
      float latitude = 0, longitude = 0;
      if (!BrowseForPlace(latitude, longitude)) return false;
      location.latitude = DegToRad(latitude);
      location.longitude = DegToRad(longitude);
      return true;
    }
    case LocationSource::LatLon:
      EnterLatLon(location.latitude, location.longitude);
      DrawOuterFrame();
      break;
    case LocationSource::GridSquare: {
      std::string gridSquare;
      EnterGridSquare(gridSquare, location.latitude, location.longitude);
      break;
    }
    case LocationSource::None: break;
  }
  return !state.escapeFlag;
}

}  // namespace

LocationSource ChooseLocation(const std::string& title, ChooserMode mode, Location& location,
                              LocationSource transmitterWay) {
  ProgramState& state = State();
  const bool withoutHome = mode == ChooserMode::Receiver && transmitterWay == LocationSource::HomeLocation;
  const std::span<const std::string> allWays(LocationItems);
  const std::span<const std::string> ways = withoutHome ? allWays.subspan(1) : allWays;
  const int count = static_cast<int>(ways.size());
  for (;;) {
    state.escapeFlag = false;
    int choice = PopupMenu(title, ways, count, kChooserMenuRow);
    if (state.escapeFlag) {
      ClearWorkArea();
      return LocationSource::None;
    }
    if (withoutHome) ++choice;
    const auto way = static_cast<LocationSource>(choice);
    if (ObtainLocation(way, location)) return way;
    ClearWorkArea();  // a way left with Esc may leave its window behind
  }
}

void ChooseTxRxLocations(Location& transmitter, Location& receiver) {
  ProgramState& state = State();
  for (;;) {
    const LocationSource transmitterWay =
        ChooseLocation(" Transmitter Location ", ChooserMode::Transmitter, transmitter);
    if (state.escapeFlag) return;
    ChooseLocation(" Receiver Location ", ChooserMode::Receiver, receiver, transmitterWay);
    if (state.escapeFlag) return;
    if (receiver.latitude != transmitter.latitude || receiver.longitude != transmitter.longitude) return;
    Beep();
  }
}
