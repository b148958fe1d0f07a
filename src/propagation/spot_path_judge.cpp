#include "propagation/spot_path_judge.h"

#include "geo/angles.h"
#include "propagation/fot_tables.h"

bool IsOpenBelowMuf(double khz, float mufMhz) { return khz / 1000 < mufMhz; }

const std::array<float, 24>& SpotPathJudge::HourlyMufs(const PlaceKey& place, float latitude, float longitude) {
  auto found = mufs_.find(place);
  if (found == mufs_.end()) {
    const SpotConditions& c = conditions_;
    const PathForecast forecast =
        ComputePathForecast(c.forecast, c.homeLatitude, c.homeLongitude, latitude, longitude, false, c.month,
                            c.dayOfYear, c.sunspotNumber, SelectFotTable(c.sunspotNumber));
    found = mufs_.emplace(place, forecast.muf).first;
  }
  return found->second;
}

const SignalPath& SpotPathJudge::SignalPathTo(const PlaceKey& place, const GreatCirclePath& path) {
  auto found = signalPaths_.find(place);
  if (found == signalPaths_.end()) {
    const SpotConditions& c = conditions_;
    const ItuConditions conditions{c.forecast.year, c.month, c.dayOfYear, c.sunspotNumber};
    found = signalPaths_
                .emplace(place, PrepareSignalPath(c.homeLatitude, c.homeLongitude, path.distance, path.bearing,
                                                  conditions, c.station.station))
                .first;
  }
  return found->second;
}

SpotPathVerdict SpotPathJudge::Judge(float latitudeDegrees, float longitudeDegrees, int utcHour, double khz,
                                     std::string_view comment) {
  const PlaceKey place{latitudeDegrees, longitudeDegrees};
  const float latitude = DegToRad(latitudeDegrees);
  const float longitude = DegToRad(longitudeDegrees);
  SpotPathVerdict verdict;
  verdict.path = GreatCircle(conditions_.homeLatitude, latitude, conditions_.homeLongitude, longitude);
  verdict.muf = HourlyMufs(place, latitude, longitude)[static_cast<std::size_t>(utcHour)];
  verdict.open = IsOpenBelowMuf(khz, verdict.muf);
  if (conditions_.forecast.model == ForecastModel::itu) {
    verdict.signal = JudgeSpotSignal(SignalPathTo(place, verdict.path), conditions_.station, utcHour, khz, comment);
    verdict.open = verdict.signal->open;
  }
  return verdict;
}
