#include "calc/map_pictures.h"

#include <cmath>
#include <cstdio>

#include "base/calendar.h"
#include "base/text.h"
#include "calc/calc_output.h"
#include "calc/prefix_lookup.h"
#include "files/program_data_directory.h"
#include "geo/place_on_globe.h"

namespace {

constexpr const char* kPictureCredit = "Pictures: NASA Visible Earth (Debian xplanet-images)";

}  // namespace

MapPictures ChooseMapPictures(const std::string& option, int width, const CalcSession& session, MapScene& scene) {
  MapPictures pictures = PlainPictures();
  std::string message;
  // Without --pictures: the shared pictures, else the copy installed with the program; when
  // neither can be read, the message is the shared pictures'.
  bool loaded = LoadMapPictures(option.empty() ? kPictureDirectory : option, width, pictures, message);
  std::string copyMessage;
  if (!loaded && option.empty()) {
    loaded = LoadMapPictures(InstalledDataPath(kInstalledPictures), width, pictures, copyMessage);
  }
  if (loaded) {
    scene.credit = kPictureCredit;
  } else {
    WriteDiagnosticLine(session, "tarvolin-calc: map drawn without pictures: " + message);
  }
  return pictures;
}

std::string MapMomentText(int year, int month, int day, float hours) {
  const int minutes = static_cast<int>(std::lround(double{hours} * 60));
  char clock[16];
  std::snprintf(clock, sizeof clock, "%02d:%02d", minutes / 60, minutes % 60);
  return MonthName(month) + " " + std::to_string(day) + ", " + std::to_string(year) + " at " + clock + " UTC";
}
// The database entries the map marks: the world map those in the gray line, the great-circle
// map every one. An entry whose position is damaged is left out, as the lists leave it out.
std::vector<MapEntry> ReadMapEntries(const CalcSession& session, const GeoPoint& subsolar, bool everyEntry) {
  const auto table = LoadPrefixTable(session);
  std::vector<MapEntry> entries;
  for (int i = 1; i <= table->recordCount; ++i) {
    const PrefixRecord& record = table->records(i);
    if (!IsPlaceOnGlobe(record.latitude, record.longitude)) continue;
    MapEntry entry;
    entry.prefix = Trim(record.prefix);
    entry.place = PlaceOfDegrees(record.latitude, record.longitude);
    entry.side = SideOfSun(SunAltitude(subsolar, entry.place));
    if (everyEntry || entry.side == SunSide::GrayLine) entries.push_back(entry);
  }
  return entries;
}
