#include "propagation/beacon_path.h"

#include "geo/grid_square.h"

namespace {

constexpr double kBeaconPowerW = 100;

}  // namespace

Station BeaconStation(const StationChoice& choice) {
  Station station = choice.station;
  station.powerW = kBeaconPowerW;
  station.mode = StationMode::kCw;
  if (!choice.requiredSnrGiven) station.requiredSnrDbHz = RequiredSnrDbHz(StationMode::kCw);
  return station;
}

BeaconPath PrepareBeaconPath(const char* gridSquare, float homeLatitude, float homeLongitude,
                             const ItuConditions& conditions, const Station& station) {
  BeaconPath path;
  const std::optional<GeoPoint> centre = GridSquareCentre(gridSquare, true);
  if (!centre) return path;
  path.beacon = *centre;
  path.fromHome = GreatCircle(homeLatitude, centre->latitude, homeLongitude, centre->longitude);
  const GreatCirclePath toHome = GreatCircle(centre->latitude, homeLatitude, centre->longitude, homeLongitude);
  path.signal =
      PrepareSignalPath(centre->latitude, centre->longitude, toHome.distance, toHome.bearing, conditions, station);
  return path;
}

BeaconReception JudgeBeacon(const BeaconPath& path, float utcHour, double khz) {
  BeaconReception reception;
  if (!path.signal.valid) return reception;
  reception.figures = EvaluateSignal(path.signal, PrepareSignalHour(path.signal, utcHour), khz / 1000);
  reception.open = reception.figures.hasMode && reception.figures.reliability >= path.signal.station.reliability;
  return reception;
}
