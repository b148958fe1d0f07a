/*
 * Reads Config.dat afresh in each call, through the one path HomeStationFile gives. The
 * coordinates are required, so a failure there throws; the square length has a fallback, so a
 * failure there is just false.
 */
#include "calc/home_station.h"

#include "base/text.h"
#include "calc/calc_data_files.h"
#include "files/config_file.h"
#include "files/file_exists.h"
#include "geo/angles.h"
#include "geo/place_on_globe.h"
#include "numtext/number_text.h"

bool HasHomeStation(const CalcSession& session) {
  return !session.configPath.empty() || FileExists(HomeStationFile(session));
}

ReportPlace ReadHomeStation(const std::string& argument, const CalcSession& session) {
  const std::string file = HomeStationFile(session);
  Config config;
  std::string message;
  if (!ReadConfigFile(file, config, message)) throw InputError(argument + ": no home station: " + message);
  // Blank fields are caught before conversion, so they get their own message instead of being read
  // as coordinates.
  if (Trim(config.latitudeText).empty() || Trim(config.longitudeText).empty()) {
    throw InputError(argument + ": no home station: " + file + " holds no home latitude and longitude");
  }
  const float latitude = CoordinateFromText(config.latitudeText, 'S');
  const float longitude = CoordinateFromText(config.longitudeText, 'E');
  // The check works in degrees; the conversion to radians follows it.
  if (!IsPlaceOnGlobe(latitude, longitude)) {
    throw InputError(argument + ": no home station: " + file + " holds " + QuotedInput(config.latitudeText) + ", " +
                     QuotedInput(config.longitudeText) + ", out of range");
  }
  // Name and prefix stay empty, so PlaceMembers would write no country or prefix for this place.
  ReportPlace place;
  place.latitude = DegToRad(latitude);
  place.longitude = DegToRad(longitude);
  return place;
}

bool SixCharacterSquares(const CalcSession& session) {
  if (!HasHomeStation(session)) return false;
  Config config;
  std::string message;
  return ReadConfigFile(HomeStationFile(session), config, message) &&
         NumericValue(config.gridDigits) > 4;  // as at start-up
}
