#pragma once
// The lines of a path forecast report: date, both ends with their sun lines, distance and beam
// heading, the 24-hour MUF/FOT table and the hop line. Angles are radians, latitude north
// positive, longitude WEST positive; hours UTC, frequencies MHz.
#include <array>
#include <string>
#include <vector>

#include "geo/distance_unit.h"
#include "geo/great_circle.h"
#include "geo/report_place.h"
#include "propagation/forecast_conditions.h"
#include "propagation/path_forecast.h"
#include "propagation/solar_activity.h"
#include "sun/calculation_date.h"
#include "sun/sun_times.h"

// What the report says about the forecast beyond the forecast itself.
struct PathForecastReportInputs {
  float txLatitude = 0;
  float txLongitude = 0;
  float rxLatitude = 0;
  float rxLongitude = 0;
  std::string monthName;  // "Mar"
  int day = 1;            // day of the month
  float dayOfYear = 1;    // for the sun at both ends
  std::string fluxText;   // the flux as typed
  float sunspotNumber = 0;
  std::array<std::string, 24> hourLabels;           // "00:00" ... "23:00"
  DistanceUnit unit = DistanceUnit::kStatuteMiles;  // of the distance and the hop length
};

// Sunrise and sunset at one end of the path, UTC hours (0 where there is none).
using EndSunTimes = ShownSunTimes;

struct PathForecastReport {
  ForecastModel model = ForecastModel::classic;
  PathFigureValues figures;  // of the path in use (miles); shortDistance and shortBearing are shown
  EndSunTimes txSun;
  EndSunTimes rxSun;
  std::string dateLine;   // "Date is Mar 16         Solar Flux is 150         Sunspot Number is 104"
  std::string fromLine;   // "From Latitude 34.00 N., Longitude 118.00 W."
  std::string txSunLine;  // "Sunrise = 14:05:09 UTC     Sunset = 01:56:17 UTC"
  std::string toLine;     // "To Latitude 51.50 N., Longitude .10 W."
  std::string rxSunLine;
  std::string distanceLine;             // "Distance =  5,437 Statute Miles" ... "Beam Heading = 34 Degrees"
  std::string columnHeading;            // " UTC    MUF    FOT" three times, from column 5, 31 and 57
  std::array<std::string, 8> hourRows;  // row i: hours i, i + 8, i + 16
  std::string hopLine;                  // "Hop Length is 1812 Miles ... Path Length is 3 hops"
  std::string modelLine;                // the itu model's "Model: itu (...)"; empty for the classic model
};
// In kilometres the figures are the whole kilometres of the whole miles and "km" takes the place
// of "Statute Miles" and "Miles", padded so that "Beam Heading" and "Path Length" keep their
// columns: "Distance =  5,687 km" ... "Beam Heading", "Hop Length is 2916 km" ... "Path Length".

// A sun line: "24 Hour Darkness at this Latitude", "24 Hour Daylight at this Latitude", or
// "Sunrise = hh:mm:ss UTC     Sunset = hh:mm:ss UTC", chosen by the outcome.
std::string ForecastSunLine(const EndSunTimes& sun);

// The report of a computed forecast. Table rows and the column heading are whole lines from
// column 1, as printed: hour label at column 5, MUF ("###.#") at 12, FOT at 19; the next hour
// groups at 31, 38, 45 and 57, 64, 71. A figure that cannot be computed (NaN or infinite, as from a
// damaged database entry) shows as "---", never as a garbled number.
PathForecastReport MakePathForecastReport(const PathForecast& forecast, const PathForecastReportInputs& inputs);

// The report as printed, one line each from column 1: the date line, an empty line, both ends
// with their sun lines, the distance line, the column heading between empty lines, the eight
// hour rows, and the hop line between empty lines; a model line, when there is one, right after
// the hop line.
std::vector<std::string> PathForecastPrintedLines(const PathForecastReport& report);

// The report as a text output writes it: the printed lines up to the hop line, then the line
// naming the model, whichever it is.
std::vector<std::string> PathForecastTextLines(const PathForecastReport& report);

// Everything a path forecast is asked for with. Places in radians, north and WEST positive.
struct PathForecastRequest {
  ReportPlace transmitter;
  ReportPlace receiver;
  bool longPath = false;
  ForecastConditions conditions;
};

struct PathForecastRun {
  PathForecast forecast;
  PathForecastReport report;
};

// The forecast of the request (ComputePathForecast with the FOT table of its sunspot number) and
// its report, with the month's name of its date and the hour labels "00:00" ... "23:00".
PathForecastRun ForecastPath(const PathForecastRequest& request);
