#pragma once
// The lines of a radial MUF report: title, hop and path length, solar flux, the column
// heading and the 12 rows of the 36-bearing table. Hours UTC, frequencies MHz.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geo/distance_unit.h"
#include "geo/report_place.h"
#include "propagation/forecast_conditions.h"
#include "propagation/radial_forecast.h"
#include "propagation/solar_activity.h"
#include "sun/calculation_date.h"

inline constexpr int MaxRadialHops = 5;             // largest hop number accepted
inline constexpr float RadialHopMiles = 2486.016f;  // statute miles shown for one hop

// The hop number of a typed value, by the one rule of the hop entry and of tarvolin-calc's
// --hops: rounded to one decimal, 1 ... MaxRadialHops; no value otherwise (NaN too).
std::optional<float> RadialHopNumberOf(double typed);

struct RadialReportInputs {
  float hopNumber = 1;    // as entered, one decimal, 1 ... MaxRadialHops
  float hour = 0;         // UTC, whole, 0 ... 23
  std::string monthName;  // "Mar"
  int day = 1;
  std::string fluxText;  // as typed
  float sunspotNumber = 0;
  DistanceUnit unit = DistanceUnit::kStatuteMiles;  // of the two lengths
};

struct RadialReport {
  ForecastModel model = ForecastModel::classic;
  std::string titleLine;             // " 3 Hop Radial MUF for 9:00 UTC on Mar 16"
  std::string title;                 // the title line without its leading blank, as a chart's title
  std::string lengthLine;            // "Hop Length =  2486 Miles       Path Length =  7458 Miles"; in km
                                     // the whole km of those miles: "Hop Length =  4001 km       Path ..."
  std::string fluxLine;              // "Solar Flux is 150             Sunspot Number is 104"
  std::string headingLine;           // "Bearing  MUF   FOT" at columns 8, 32 and 56
  std::array<std::string, 12> rows;  // row i: bearings 10i, 10i + 120, 10i + 240
  std::string modelLine;             // the itu model's "Model: itu (...)"; empty for the classic model
};

// The report of a computed radial forecast. The heading and the rows are whole lines from
// column 1 as printed and shown: bearing (a number with a blank before and after) at column 9,
// MUF ("###.#") at 16, FOT at 22; the next groups at 33, 40, 46 and 57, 64, 70. A figure that
// cannot be computed (NaN or infinite) shows as "---".
RadialReport MakeRadialReport(const RadialForecast& forecast, const RadialReportInputs& inputs);

// The report as printed, one line each from column 1: two empty lines, the title, length and
// flux lines each starting at column 40 - length / 2 (halves to even), a model line when there
// is one (centred the same way), the heading between empty lines, and the 12 rows. The page
// ends after the last row.
std::vector<std::string> RadialPrintedLines(const RadialReport& report);

// The report as a text output writes it, from column 1: the title, length, flux and heading
// lines each followed by an empty line, the 12 rows, an empty line and the line naming the
// model, whichever it is.
std::vector<std::string> RadialTextLines(const RadialReport& report);

// Everything a radial forecast is asked for with. The centre in radians, north and WEST positive.
struct RadialRequest {
  ReportPlace centre;
  float hopNumber = 1;  // one decimal, 1 ... MaxRadialHops
  float hour = 0;       // UTC, whole, 0 ... 23
  ForecastConditions conditions;
};

struct RadialRun {
  RadialForecast forecast;
  RadialReport report;
};

// The forecast of the request (ComputeRadialForecast with the FOT table of its sunspot number)
// and its report.
RadialRun ForecastRadial(const RadialRequest& request);
