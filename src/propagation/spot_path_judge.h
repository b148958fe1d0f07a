#pragma once
// Whether the path from home to a DX-cluster spot's station is open at the spot's hour. By the
// itu model: REL at the spot's mode reaching the reliability (JudgeSpotSignal); by the classic
// one: the frequency below the path's MUF. The forecasts of each place are made once and kept,
// as a cluster spots the same entities again and again.
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "geo/great_circle.h"
#include "propagation/path_forecast.h"
#include "propagation/spot_judgement.h"

// What every spot is judged by, fixed before the first one.
struct SpotConditions {
  ForecastChoice forecast;  // the model, and the year the itu model needs
  int month = 1;            // 1 ... 12
  float dayOfYear = 1;
  float sunspotNumber = 0;
  float homeLatitude = 0;   // radians, north positive
  float homeLongitude = 0;  // radians, west positive
  StationChoice station;    // the itu model's station
};

// The judgement of one spot's path.
struct SpotPathVerdict {
  GreatCirclePath path;  // the short path from home
  float muf = 0;         // MHz at the spot's hour, by the chosen model
  bool open = false;
  std::optional<SpotSignal> signal;  // the itu model's judgement; none by the classic model
};

// The classic model's open rule: open when the frequency lies below the MUF; at the MUF itself
// or above it the path is closed, and so it is for a MUF that is not a number.
bool IsOpenBelowMuf(double khz, float mufMhz);

class SpotPathJudge {
 public:
  explicit SpotPathJudge(const SpotConditions& conditions) : conditions_(conditions) {}

  // The path to a place (degrees, north and west positive, as the country file holds it) at
  // UTC hour 0 ... 23, for a spot at `khz` whose comment may name its mode.
  SpotPathVerdict Judge(float latitudeDegrees, float longitudeDegrees, int utcHour, double khz,
                        std::string_view comment);

 private:
  using PlaceKey = std::pair<float, float>;
  const std::array<float, 24>& HourlyMufs(const PlaceKey& place, float latitude, float longitude);
  const SignalPath& SignalPathTo(const PlaceKey& place, const GreatCirclePath& path);

  SpotConditions conditions_;
  std::map<PlaceKey, std::array<float, 24>> mufs_;
  std::map<PlaceKey, SignalPath> signalPaths_;
};
