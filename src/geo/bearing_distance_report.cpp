#include "geo/bearing_distance_report.h"

#include "geo/lat_lon_text.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"

std::string PlaceText(const ReportPlace& place) {
  if (!place.name.empty()) return place.name + " (" + place.prefix + ")";
  return LatLonLine(place.latitude, place.longitude);
}

BearingDistanceReport MakeBearingDistanceReport(const ReportPlace& transmitter, const ReportPlace& receiver) {
  BearingDistanceReport report;
  const GreatCirclePath path =
      GreatCircle(transmitter.latitude, receiver.latitude, transmitter.longitude, receiver.longitude);
  report.figures = PathFigures(path.distance, path.bearing);
  report.fromLine = "From: " + PlaceText(transmitter);
  report.toLine = "To: " + PlaceText(receiver);
  report.shortBearingLine = "S/P Bearing = " + FigureInLine(report.figures.shortBearing) + " Degrees";
  report.shortDistanceLine =
      "S/P Distance = " + PatternFigure("#####,", report.figures.shortDistance) + " Statute Miles";
  report.longBearingLine = "L/P Bearing = " + FigureInLine(report.figures.longBearing) + " Degrees";
  report.longDistanceLine =
      "L/P Distance = " + PatternFigure("#####,", report.figures.longDistance) + " Statute Miles";
  return report;
}
