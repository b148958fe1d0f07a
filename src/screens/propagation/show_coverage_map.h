#pragma once
// The coverage map screen: where each band is open from a centre, as a character map of the
// world (open, marginal, closed, home and the terminator), for one band and hour at a time.
#include "geo/report_place.h"
#include "propagation/solar_activity.h"
#include "propagation/station.h"
#include "sun/calculation_date.h"

struct CoverageMapRequest {
  ReportPlace centre;
  CalculationDate date;
  int year = 2020;
  SolarActivity activity;
  int hour = 0;  // the first hour shown, 0 ... 23
  Station station;
};

// Shows 20 m at the request's hour: Left and Right step the hour, Up and Down the band, (P)rint
// prints the page, Esc returns. An hour's bands are computed when it is first shown.
void ShowCoverageMap(const CoverageMapRequest& request);
