#pragma once
// The band-by-hour chart of a signal forecast, as tarvolin-calc prints it and the path
// forecast's "(B)ands" page shows it: a line of UTC hours, one row per band from 10 m down to
// 160 m with REL in tens of per cent (0 ... 9, "-" where no mode carries the band), then the
// MUF and the LUF in whole MHz ("--" for no LUF). 78 columns.
#include <string>
#include <vector>

#include "propagation/signal_forecast.h"

std::vector<std::string> SignalChartLines(const SignalForecast& forecast);
