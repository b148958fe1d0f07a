#include "propagation/path_forecast_report.h"

#include <limits>

#include "base/calendar.h"
#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"
#include "propagation/hour_labels.h"

namespace {

// A coordinate that is not finite (a damaged database entry) shows as kNoFigure.
std::string EndLine(const std::string& lead, float latitude, float longitude) {
  const LatLonText text = FormatLatLon(latitude, longitude);
  return lead + " Latitude " + text.latitude + ", Longitude " + text.longitude;
}

}  // namespace

std::string ForecastSunLine(const EndSunTimes& sun) {
  switch (sun.outcome) {
    case SunTimesOutcome::kNeverRises: return "24 Hour Darkness at this Latitude";
    case SunTimesOutcome::kNeverSets: return "24 Hour Daylight at this Latitude";
    case SunTimesOutcome::kNormal: break;
  }
  return "Sunrise = " + FormatClock(sun.sunrise) + " UTC     Sunset = " + FormatClock(sun.sunset) + " UTC";
}

PathForecastReport MakePathForecastReport(const PathForecast& forecast, const PathForecastReportInputs& inputs) {
  PathForecastReport report;
  report.model = forecast.model;
  report.figures = PathFigures(forecast.pathAngle, forecast.bearing);
  const SunPositionValues sun = SunPosition(inputs.dayOfYear);
  report.txSun = SunTimesShown(inputs.txLatitude, inputs.txLongitude, sun);
  report.rxSun = SunTimesShown(inputs.rxLatitude, inputs.rxLongitude, sun);

  report.dateLine = "Date is " + inputs.monthName + NumberInLine(inputs.day) + "         Solar Flux is " +
                    inputs.fluxText + "         Sunspot Number is" + FigureInLine(inputs.sunspotNumber);
  report.fromLine = EndLine("From", inputs.txLatitude, inputs.txLongitude);
  report.txSunLine = ForecastSunLine(report.txSun);
  report.toLine = EndLine("To", inputs.rxLatitude, inputs.rxLongitude);
  report.rxSunLine = ForecastSunLine(report.rxSun);
  const DistanceUnit unit = inputs.unit;
  report.distanceLine = "Distance = " + PatternFigure("#####,", DistanceInUnit(report.figures.shortDistance, unit)) +
                        " " + DistanceWordInColumns(unit, "Statute Miles") +
                        KilometresBeside(report.figures.shortDistance, unit) + std::string(16, ' ') +
                        "Beam Heading =" + FigureInLine(report.figures.shortBearing) + " Degrees";

  const std::string heading = " UTC    MUF    FOT";
  for (int column : {5, 31, 57}) PlaceAt(report.columnHeading, column, heading);
  for (int i = 0; i < 8; ++i) {
    std::string& row = report.hourRows[static_cast<std::size_t>(i)];
    for (int group = 0; group < 3; ++group) {
      const int hour = i + 8 * group;
      const int column = 5 + 26 * group;
      PlaceAt(row, column, inputs.hourLabels[static_cast<std::size_t>(hour)]);
      PlaceAt(row, column + 7, PatternFigure("###.#", forecast.muf[static_cast<std::size_t>(hour)]));
      PlaceAt(row, column + 14, PatternFigure("###.#", forecast.fot[static_cast<std::size_t>(hour)]));
    }
  }

  const double hopMiles = FloorValue(double(report.figures.shortDistance) / forecast.hopCount);
  // Without a path the hop count is only the model's fallback of 1: it shows as "---" too.
  const float hops = HasPath(forecast) ? RoundTo(float(forecast.hopCount), 1) : std::numeric_limits<float>::quiet_NaN();
  report.hopLine = "Hop Length is" + FigureInLine(DistanceInUnit(static_cast<float>(hopMiles), unit)) + " " +
                   DistanceWordInColumns(unit, "Miles") + KilometresBeside(static_cast<float>(hopMiles), unit) +
                   std::string(23, ' ') + "Path Length is" + FigureInLine(hops) + " hops";
  if (forecast.model != ForecastModel::classic) report.modelLine = ForecastModelLine(forecast.model);
  return report;
}

namespace {

// The lines both the printer and tarvolin-calc take, down to the hop line.
std::vector<std::string> ReportBodyLines(const PathForecastReport& report) {
  std::vector<std::string> lines = {report.dateLine,      "",
                                    report.fromLine,      report.txSunLine,
                                    report.toLine,        report.rxSunLine,
                                    report.distanceLine,  "",
                                    report.columnHeading, ""};
  lines.insert(lines.end(), report.hourRows.begin(), report.hourRows.end());
  lines.insert(lines.end(), {"", report.hopLine});
  return lines;
}

}  // namespace

std::vector<std::string> PathForecastPrintedLines(const PathForecastReport& report) {
  std::vector<std::string> lines = ReportBodyLines(report);
  if (!report.modelLine.empty()) lines.push_back(report.modelLine);
  lines.push_back("");
  return lines;
}

std::vector<std::string> PathForecastTextLines(const PathForecastReport& report) {
  std::vector<std::string> lines = ReportBodyLines(report);
  lines.push_back(ForecastModelLine(report.model));
  return lines;
}

PathForecastRun ForecastPath(const PathForecastRequest& request) {
  const ForecastConditions& conditions = request.conditions;
  const int month = MonthOf(conditions.date);
  const ReportPlace& tx = request.transmitter;
  const ReportPlace& rx = request.receiver;
  PathForecastRun run;
  run.forecast = ComputePathForecast(
      conditions.choice, tx.latitude, tx.longitude, rx.latitude, rx.longitude, request.longPath, month,
      conditions.date.dayOfYear, conditions.activity.sunspotNumber, SelectFotTable(conditions.activity.sunspotNumber));
  PathForecastReportInputs inputs;
  inputs.txLatitude = tx.latitude;
  inputs.txLongitude = tx.longitude;
  inputs.rxLatitude = rx.latitude;
  inputs.rxLongitude = rx.longitude;
  inputs.monthName = MonthName(month);
  inputs.day = static_cast<int>(conditions.date.day);
  inputs.dayOfYear = conditions.date.dayOfYear;
  inputs.fluxText = conditions.activity.fluxText;
  inputs.sunspotNumber = conditions.activity.sunspotNumber;
  inputs.hourLabels = HourLabels;
  inputs.unit = conditions.unit;
  run.report = MakePathForecastReport(run.forecast, inputs);
  return run;
}
