#include "tools/calc/home_station.h"

#include <cmath>

#include "app/config_file.h"
#include "files/file_copy.h"
#include "files/file_names.h"
#include "files/safe_save.h"
#include "geo/angles.h"

std::string HomeStationFile(const CalcSession& session) {
  return session.configPath.empty() ? ResolveFileName(kConfigFileName) : session.configPath;
}

bool HasHomeStation(const CalcSession& session) {
  return !session.configPath.empty() || FileExists(HomeStationFile(session));
}

ReportPlace ReadHomeStation(const std::string& argument, const CalcSession& session) {
  const std::string file = HomeStationFile(session);
  std::string text;
  std::string message;
  if (!ReadWholeFile(file, text, message)) throw InputError(argument + ": no home station: " + message);
  Config config;
  if (ParseConfigLine(text, config) < 2) {
    throw InputError(argument + ": no home station: " + file + " holds no home latitude and longitude");
  }
  const float latitude = CoordinateFromText(config.latitudeText, 'S');
  const float longitude = CoordinateFromText(config.longitudeText, 'E');
  if (std::fabs(latitude) > 90 || std::fabs(longitude) > 180) {
    throw InputError(argument + ": no home station: " + file + " holds \"" + config.latitudeText + "\", \"" +
                     config.longitudeText + "\", out of range");
  }
  ReportPlace place;
  place.latitude = DegToRad(latitude);
  place.longitude = DegToRad(longitude);
  return place;
}
