#include "geo/bearing_distance_report.h"

#include "geo/report_number.h"
#include "numtext/number_text.h"

namespace {
const std::string kMilesWord = "Statute Miles";

// "S/P Distance =  3,534 Statute Miles": the figure in the field of six, then its unit's word.
std::string DistanceLine(const std::string& lead, float miles, DistanceUnit unit) {
  return lead + PatternFigure("#####,", DistanceInUnit(miles, unit)) + " " + DistanceWord(unit, kMilesWord) +
         KilometresBeside(miles, unit);
}
}  // namespace

BearingDistanceReport MakeBearingDistanceReport(const ReportPlace& transmitter, const ReportPlace& receiver,
                                                DistanceUnit unit) {
  BearingDistanceReport report;
  const GreatCirclePath path =
      GreatCircle(transmitter.latitude, receiver.latitude, transmitter.longitude, receiver.longitude);
  report.figures = PathFigures(path.distance, path.bearing);
  report.fromLine = "From: " + PlaceText(transmitter);
  report.toLine = "To: " + PlaceText(receiver);
  report.shortBearingLine = "S/P Bearing = " + FigureInLine(report.figures.shortBearing) + " Degrees";
  report.shortDistanceLine = DistanceLine("S/P Distance = ", report.figures.shortDistance, unit);
  report.longBearingLine = "L/P Bearing = " + FigureInLine(report.figures.longBearing) + " Degrees";
  report.longDistanceLine = DistanceLine("L/P Distance = ", report.figures.longDistance, unit);
  return report;
}

std::vector<std::string> BearingDistancePathLines(const BearingDistanceReport& report) {
  return {report.shortBearingLine, report.shortDistanceLine, report.longBearingLine, report.longDistanceLine};
}

std::vector<std::string> BearingDistanceLines(const BearingDistanceReport& report) {
  std::vector<std::string> lines = {report.fromLine, report.toLine};
  for (std::string& line : BearingDistancePathLines(report)) lines.push_back(std::move(line));
  return lines;
}
