#pragma once
// The radial MUF/FOT forecast: 36 paths of one length leaving a centre every 10 degrees.
// Angles are radians; latitude north positive, longitude WEST positive. Hours are UTC.
#include <array>

#include "propagation/fot_tables.h"
#include "propagation/muf_model.h"
#include "propagation/path_forecast.h"

struct RadialForecast {
  ForecastModel model = ForecastModel::classic;
  float pathAngle = 0;          // D = hopNumber x HopAngle, radians
  int hopCount = 1;             // CountHops(D): 2.5 hops are evaluated as 3 hops of 30 degrees (the
                                // itu model: its F2 hops of at most 4,000 km)
  PathFactors factors;          // K1 from the entered hop number, not from hopCount (classic only)
  std::array<float, 36> muf{};  // MHz, index i = bearing 10 x i degrees
  std::array<float, 36> fot{};  // MHz
};

// MUF and FOT at UTC hour `hour` (0 ... 23) of the 36 paths of hopNumber hops (1 ... 5, one
// decimal) from the centre (centreLatitude, centreLongitude), which is the transmitter end of
// every path, on day of year 1 ... 366 of month 1 ... 12, with sunspot number S and the FOT
// table in use.
RadialForecast ComputeRadialForecast(float centreLatitude, float centreLongitude, float hopNumber, float hour,
                                     int month, float dayOfYear, float sunspotNumber, const FotRatioTable& table);

// The same by the chosen model (the table is the classic model's).
RadialForecast ComputeRadialForecast(const ForecastChoice& choice, float centreLatitude, float centreLongitude,
                                     float hopNumber, float hour, int month, float dayOfYear, float sunspotNumber,
                                     const FotRatioTable& table);
