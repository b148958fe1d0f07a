#pragma once
// The day and night pictures a map is painted from: those of --pictures, else the shared
// pictures, else the copy installed with the program, else plain colours with a line on stderr.
#include <string>
#include <vector>

#include "calc/calc_session.h"
#include "calc/map_scene.h"
#include "calc/map_shading.h"

// Where Debian puts the shared pictures, and the folder of the installed copy.
inline constexpr const char* kPictureDirectory = "/usr/share/xplanet/images";
inline constexpr const char* kInstalledPictures = "images";

// `option` is --pictures (empty when not given); the scene's credit is set when pictures load.
MapPictures ChooseMapPictures(const std::string& option, int width, const CalcSession& session, MapScene& scene);

// The database entries a map marks: the world map those in the gray line, the great-circle
// map (everyEntry) every one. An entry whose position is damaged is left out, as the lists leave it out.
std::vector<MapEntry> ReadMapEntries(const CalcSession& session, const GeoPoint& subsolar, bool everyEntry);

// "Mar 20, 2023 at 12:00 UTC" of a date and a UTC hour (fractions allowed).
std::string MapMomentText(int year, int month, int day, float hours);
