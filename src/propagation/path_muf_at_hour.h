#pragma once
// The MUF and FOT of one short path at one moment by a chosen model: what a single contact or
// spot needs. Angles are radians; latitude north positive, longitude WEST positive.
#include "propagation/forecast_model.h"

struct MufAndFot {
  float muf = 0;  // MHz; NaN when an input is NaN or infinite
  float fot = 0;  // MHz
};

// The short path from (txLatitude, txLongitude) to (rxLatitude, rxLongitude) on day of year
// 1 ... 366 of month 1 ... 12 of `year`, at UTC hour 0 ... 24 (fractions allowed: the classic
// model reads its FOT tables between their hours, the maps are continuous in time), with
// sunspot number S. The classic model takes its FOT table from S as the solar-flux entry does.
MufAndFot ComputePathMufAtHour(ForecastModel model, float txLatitude, float txLongitude, float rxLatitude,
                               float rxLongitude, int year, int month, float dayOfYear, float hour,
                               float sunspotNumber);
