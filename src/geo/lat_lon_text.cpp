#include "geo/lat_lon_text.h"

#include <cmath>

#include "geo/angles.h"
#include "geo/place_on_globe.h"
#include "geo/report_number.h"
#include "numtext/number_text.h"

DegreesText FormatDegrees(float degrees) {
  DegreesText out;
  out.sign = degrees < 0 ? -1 : (degrees > 0 ? 1 : 0);
  std::string t = NumberText(std::fabs(double{degrees}));
  const std::size_t first = t.find_first_not_of(' ');
  const std::size_t last = t.find_last_not_of(' ');
  t = first == std::string::npos ? std::string() : t.substr(first, last - first + 1);

  const std::size_t point = t.find('.');
  // An exponent-form text keeps its digits whole: cutting after its point would drop the
  // exponent and show a wrong magnitude.
  const bool exponentForm = t.find('E') != std::string::npos;
  if (point == std::string::npos || exponentForm) {
    out.text = t + ".00";
    return out;
  }
  std::string fraction = t.substr(point + 1);
  if (fraction.size() < 2) fraction.append(2 - fraction.size(), '0');
  out.text = t.substr(0, point + 1) + fraction.substr(0, 2);  // digits cut, never rounded
  return out;
}

LatLonText FormatLatLon(float latitude, float longitude) {
  const float latitudeDegrees = RadToDeg(latitude);
  const float longitudeDegrees = RadToDeg(longitude);
  const DegreesText lat = FormatDegrees(latitudeDegrees);
  const DegreesText lon = FormatDegrees(longitudeDegrees);
  return {IsLatitudeOnGlobe(latitudeDegrees) ? lat.text + (lat.sign < 0 ? " S." : " N.") : kNoFigure,
          IsLongitudeOnGlobe(longitudeDegrees) ? lon.text + (lon.sign < 0 ? " E." : " W.") : kNoFigure};
}

std::string LatLonLine(float latitude, float longitude) {
  const LatLonText text = FormatLatLon(latitude, longitude);
  return text.latitude + ", " + text.longitude;
}
