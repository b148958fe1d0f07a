#include "propagation/radial_report.h"

#include <cmath>

#include "base/calendar.h"
#include "geo/angles.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"

namespace {

// The centre column of the printed page and of the screen.
constexpr int kCentreColumn = 40;

}  // namespace

RadialReport MakeRadialReport(const RadialForecast& forecast, const RadialReportInputs& inputs) {
  RadialReport report;
  report.model = forecast.model;
  const std::string hourText = std::isfinite(inputs.hour) ? NumberText(inputs.hour) : kNoFigure;
  report.titleLine = FigureInLine(inputs.hopNumber) + " Hop Radial MUF for " + hourText + ":00 UTC on " +
                     inputs.monthName + " " + NumberText(inputs.day);
  report.title = report.titleLine.substr(1);
  const auto length = [&](double miles) {
    return FigureInLine(DistanceInUnit(static_cast<float>(miles), inputs.unit));
  };
  const std::string word = " " + DistanceWord(inputs.unit, "Miles");
  const auto beside = [&](double miles) { return KilometresBeside(static_cast<float>(miles), inputs.unit); };
  const double hopMiles = FloorValue(RadialHopMiles);
  const double pathMiles = FloorValue(double(inputs.hopNumber) * RadialHopMiles);
  report.lengthLine = "Hop Length = " + length(hopMiles) + word + beside(hopMiles) +
                      "       Path Length = " + length(pathMiles) + word + beside(pathMiles);
  report.fluxLine =
      "Solar Flux is " + inputs.fluxText + "             Sunspot Number is" + FigureInLine(inputs.sunspotNumber);
  for (int column : {8, 32, 56}) PlaceAt(report.headingLine, column, "Bearing  MUF   FOT");

  constexpr int kGroupColumns[3][3] = {{9, 16, 22}, {33, 40, 46}, {57, 64, 70}};
  for (int i = 0; i < 12; ++i) {
    std::string& row = report.rows[static_cast<std::size_t>(i)];
    for (int group = 0; group < 3; ++group) {
      const std::size_t index = static_cast<std::size_t>(i + 12 * group);
      PlaceAt(row, kGroupColumns[group][0], ShownNumber(10.0 * double(index)));
      PlaceAt(row, kGroupColumns[group][1], PatternFigure("###.#", forecast.muf[index]));
      PlaceAt(row, kGroupColumns[group][2], PatternFigure("###.#", forecast.fot[index]));
    }
  }
  if (forecast.model != ForecastModel::classic) report.modelLine = ForecastModelLine(forecast.model);
  return report;
}

std::vector<std::string> RadialPrintedLines(const RadialReport& report) {
  std::vector<std::string> lines = {"", "", CenteredOn(kCentreColumn, report.titleLine),
                                    CenteredOn(kCentreColumn, report.lengthLine),
                                    CenteredOn(kCentreColumn, report.fluxLine)};
  if (!report.modelLine.empty()) lines.push_back(CenteredOn(kCentreColumn, report.modelLine));
  lines.insert(lines.end(), {"", report.headingLine, ""});
  lines.insert(lines.end(), report.rows.begin(), report.rows.end());
  return lines;
}

std::vector<std::string> RadialTextLines(const RadialReport& report) {
  std::vector<std::string> lines = {report.titleLine, "", report.lengthLine,  "",
                                    report.fluxLine,  "", report.headingLine, ""};
  lines.insert(lines.end(), report.rows.begin(), report.rows.end());
  lines.insert(lines.end(), {"", ForecastModelLine(report.model)});
  return lines;
}

std::optional<float> RadialHopNumberOf(double typed) {
  const float hops = RoundTo(static_cast<float>(typed), 1);
  if (!(hops >= 1 && hops <= MaxRadialHops)) return std::nullopt;
  return hops;
}

RadialRun ForecastRadial(const RadialRequest& request) {
  const ForecastConditions& conditions = request.conditions;
  const int month = MonthOf(conditions.date);
  RadialRun run;
  run.forecast = ComputeRadialForecast(
      conditions.choice, request.centre.latitude, request.centre.longitude, request.hopNumber, request.hour, month,
      conditions.date.dayOfYear, conditions.activity.sunspotNumber, SelectFotTable(conditions.activity.sunspotNumber));
  RadialReportInputs inputs;
  inputs.hopNumber = request.hopNumber;
  inputs.hour = request.hour;
  inputs.monthName = MonthName(month);
  inputs.day = static_cast<int>(conditions.date.day);
  inputs.fluxText = conditions.activity.fluxText;
  inputs.sunspotNumber = conditions.activity.sunspotNumber;
  inputs.unit = conditions.unit;
  run.report = MakeRadialReport(run.forecast, inputs);
  return run;
}
