#include "geo/report_place.h"

#include "geo/lat_lon_text.h"

std::string PlaceText(const ReportPlace& place) {
  if (!place.name.empty()) return place.name + " (" + place.prefix + ")";
  return LatLonLine(place.latitude, place.longitude);
}
