#pragma once
// The 24-hour MUF/FOT forecast of one path, short or long.
// Angles are radians; latitude north positive, longitude WEST positive. Hours are UTC.
#include <array>

#include "geo/great_circle.h"

#include "propagation/forecast_model.h"
#include "propagation/fot_tables.h"
#include "propagation/muf_model.h"

// The model a forecast uses, and the year, which the second model's magnetic field needs.
struct ForecastChoice {
  ForecastModel model = ForecastModel::classic;
  int year = 2020;
};

struct PathForecast {
  ForecastModel model = ForecastModel::classic;
  float pathAngle = 0;          // D of the path in use (the long path's when asked), radians
  float bearing = 0;            // initial bearing of that path from the transmitter, radians
  int hopCount = 1;             // the classic model's CountHops, or the itu model's F2 hops of 4,000 km;
                                // 1 also when there is no path (NaN pathAngle): see HasPath
  PathFactors factors;          // the classic model's (left at 1 by the itu model)
  FotRows rows;                 // the classic model's
  std::array<float, 24> muf{};  // MHz, index = UTC hour 0 ... 23
  std::array<float, 24> fot{};  // MHz
};

// MUF and FOT of the path from the transmitter (txLatitude, txLongitude) to the receiver
// (rxLatitude, rxLongitude) for every UTC hour, on day of year 1 ... 366 of month 1 ... 12,
// with sunspot number S and the FOT table in use (the classic model's; the itu model has its
// own FOT), by the chosen model. The long path runs the other way round the globe: D becomes
// 2pi - D and the bearing turns by half a turn.
PathForecast ComputePathForecast(const ForecastChoice& choice, float txLatitude, float txLongitude, float rxLatitude,
                                 float rxLongitude, bool longPath, int month, float dayOfYear, float sunspotNumber,
                                 const FotRatioTable& table);

// The same by the classic model.
PathForecast ComputePathForecast(float txLatitude, float txLongitude, float rxLatitude, float rxLongitude,
                                 bool longPath, int month, float dayOfYear, float sunspotNumber,
                                 const FotRatioTable& table);

// The distance angle and initial bearing of the path in use: GreatCircle's, or for the long
// path its LongPathOf.
GreatCirclePath PathInUse(float txLatitude, float txLongitude, float rxLatitude, float rxLongitude, bool longPath);

// False when an end's position is damaged (a NaN coordinate): the path angle, and every figure
// from it, the hop count among them, cannot be computed.
bool HasPath(const PathForecast& forecast);
