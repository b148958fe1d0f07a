#include "propagation/path_forecast_report.h"

#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"

namespace {

// A coordinate that is not finite (a damaged database entry) shows as kNoFigure.
std::string EndLine(const std::string& lead, float latitude, float longitude) {
  const LatLonText text = FormatLatLon(latitude, longitude);
  return lead + " Latitude " + text.latitude + ", Longitude " + text.longitude;
}

}  // namespace

std::string ForecastSunLine(const EndSunTimes& sun) {
  switch (sun.outcome) {
    case SunTimesOutcome::NeverRises:
      return "24 Hour Darkness at this Latitude";
    case SunTimesOutcome::NeverSets:
      return "24 Hour Daylight at this Latitude";
    case SunTimesOutcome::Normal:
      break;
  }
  return "Sunrise = " + FormatClock(sun.sunrise) + " UTC     Sunset = " + FormatClock(sun.sunset) + " UTC";
}

PathForecastReport MakePathForecastReport(const PathForecast& forecast, const PathForecastReportInputs& inputs) {
  PathForecastReport report;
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
                        " " + DistanceWordInColumns(unit, "Statute Miles") + std::string(16, ' ') + "Beam Heading =" +
                        FigureInLine(report.figures.shortBearing) + " Degrees";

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
  report.hopLine = "Hop Length is" + FigureInLine(DistanceInUnit(static_cast<float>(hopMiles), unit)) + " " +
                   DistanceWordInColumns(unit, "Miles") + std::string(23, ' ') + "Path Length is" +
                   NumberInLine(RoundTo(float(forecast.hopCount), 1)) + " hops";
  if (forecast.model != ForecastModel::classic) report.modelLine = ForecastModelLine(forecast.model);
  return report;
}

std::vector<std::string> PathForecastPrintedLines(const PathForecastReport& report) {
  std::vector<std::string> lines = {report.dateLine, "",  report.fromLine,      report.txSunLine, report.toLine,
                                    report.rxSunLine, report.distanceLine, "", report.columnHeading, ""};
  lines.insert(lines.end(), report.hourRows.begin(), report.hourRows.end());
  lines.insert(lines.end(), {"", report.hopLine});
  if (!report.modelLine.empty()) lines.push_back(report.modelLine);
  lines.push_back("");
  return lines;
}
