// map: the day-night world map with the gray line, or with --azimuthal CENTRE the great-circle
// map about CENTRE, written as an SVG document that holds its picture.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>

#include "base/calendar.h"
#include "base/text.h"
#include "calc/azimuthal_map.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/map_pictures.h"
#include "calc/prefix_lookup.h"
#include "calc/svg_raster.h"
#include "calc/world_map.h"
#include "geo/angles.h"
#include "geo/lat_lon_text.h"
#include "geo/place_on_globe.h"
#include "sun/sun_altitude.h"

namespace {

// The centre of an --azimuthal given without a LOCATION: the home station of Config.dat.
constexpr const char* kDefaultCentre = kHomeLocation;

// The world map is half as high as wide, 1024 by 512 here; the great-circle map is square.
constexpr int kWorldWidth = 1024;     // default picture width of the world map
constexpr int kAzimuthalWidth = 720;  // default disc diameter of the great-circle map
constexpr int kSmallestWidth = 200, kLargestWidth = 4096;

// Raw option values. An empty date, time, year or width means the option was not given, and
// ReadMoment or RunMap then chooses the default, which may depend on other options.
struct MapArguments {
  std::string date;
  std::string time;
  std::string year;
  std::string width;
  std::string svgPath = "map.svg";
  std::string pngPath;
  // Either empty or exactly two, as expected(2) on the option requires; ReadPath indexes both
  // without a check.
  std::vector<std::string> path;  // FROM TO
  bool longPath = false;
  bool entries = false;
  bool azimuthal = false;  // --azimuthal given
  // Empty both without --azimuthal and with a bare one, which is why the flag above is kept apart.
  std::string centre;
  bool kilometres = false;
  std::string pictures;  // --pictures; empty: the shared pictures, else the installed copy
};

// The UTC moment the map shows; what is not given comes from the session's clock.
struct MapMoment {
  int year = 2000;
  CalcDate date;
  float hours = 0;
  std::string text;  // "Mar 20, 2023 at 12:00 UTC"
};

// Fills the moment from the options, with the session's clock for the rest. A defaulted date and
// time come from the one stored second, so they cannot fall on two sides of midnight.
MapMoment ReadMoment(const MapArguments& arguments, const CalcSession& session) {
  std::tm utc{};
  gmtime_r(&session.now, &utc);
  const CalendarDate today = {utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900};
  MapMoment moment;
  CalcDay day;
  if (arguments.date.empty()) {
    day.year = ReadYear("--year", arguments.year, today);
    day.date.month = today.month;
    // On Feb 29, 2024 with --year 2023 this is min(29, 28), giving Feb 28 and day 59 of the year.
    day.date.day = std::min(today.day, DaysInMonth(today.month, day.year));  // Feb 29 of another year
    day.date.dayOfYear = DayOfYear(day.year, day.date.month, day.date.day);
  } else {
    day = ReadDay(arguments.date, arguments.year, today);
  }
  moment.year = day.year;
  moment.date = day.date;
  // Hours are decimal, and the clock's seconds are dropped: 14:45:50 becomes 14.75.
  moment.hours = arguments.time.empty() ? static_cast<float>(utc.tm_hour + utc.tm_min / 60.0)
                                        : ReadUtcTime("--time", arguments.time);
  moment.text = MapMomentText(moment.year, moment.date.month, moment.date.day, moment.hours);
  return moment;
}

GeoPoint PointOf(const CalcLocation& location) { return {location.place.latitude, location.place.longitude}; }

MapPath ReadPath(const MapArguments& arguments, const CalcSession& session) {
  const CalcLocation from = ReadPlaceOnGlobe("--path FROM", arguments.path[0], session);
  const CalcLocation to = ReadPlaceOnGlobe("--path TO", arguments.path[1], session);
  // Two equal points fix no single great circle. The comparison is exact, so places a short
  // distance apart still pass.
  if (from.place.latitude == to.place.latitude && from.place.longitude == to.place.longitude) {
    throw InputError("--path TO: expected a place other than FROM, got the same point");
  }
  MapPath path;
  path.from = PointOf(from);
  path.to = PointOf(to);
  path.strokes = GreatCircleStrokes(path.from, path.to, arguments.longPath);
  return path;
}

// The home station of Config.dat, marked on every map; none when no home is kept.
std::optional<GeoPoint> HomeMark(const CalcSession& session) {
  // The home mark is an extra, so an InputError here means no mark, and the map is still drawn. A
  // bare --azimuthal, which needs the home, reads it in RunMap and lets the error through.
  try {
    return PointOf(ReadPlaceOnGlobe("home", kHomeLocation, session));
  } catch (const InputError&) {
    return std::nullopt;
  }
}

const char* SideName(SunSide side) {
  switch (side) {
    case SunSide::kDay: return "day";
    case SunSide::kGrayLine: return "gray line";
    case SunSide::kNight: return "night";
  }
  return "night";
}

// What the map shows, on stdout: the file, the moment and the subsolar point, and the entries
// in the gray line; as CSV rows or JSON, every marked entry with the sun's altitude there.
void WriteMapReport(const MapArguments& arguments, const CalcSession& session, const MapMoment& moment,
                    const std::optional<CalcLocation>& centre, const MapScene& scene, int width, int height,
                    bool fromPictures) {
  const std::string subsolarText = LatLonLine(scene.subsolar.latitude, scene.subsolar.longitude);
  std::ostream& out = *session.out;
  switch (session.Form()) {
    case OutputForm::kText: {
      std::vector<std::string> lines = {arguments.svgPath + ": " + scene.title + ", " + scene.moment,
                                        "Subsolar point: " + subsolarText};
      // Tests the option and not the list, so --entries with nothing in the gray line prints
      // "none" and a run without it prints no such line.
      if (arguments.entries) {
        std::string marked;
        for (const MapEntry& entry : scene.entries) {
          // With --azimuthal the scene holds every entry, so the gray-line ones are picked out
          // here.
          if (entry.side == SunSide::kGrayLine) marked += (marked.empty() ? "" : " ") + entry.prefix;
        }
        lines.push_back("In the gray line: " + (marked.empty() ? std::string("none") : marked));
      }
      WriteLines(out, lines);
      break;
    }
    case OutputForm::kCsv:
      WriteCsvRow(out, {"prefix", "latitude", "longitude", "longitude_east", "sun_altitude", "side"});
      // Without --entries the list is empty and the header row stands alone.
      for (const MapEntry& entry : scene.entries) {
        // Places are held in radians with west positive; longitude_east gives the same longitude
        // with east positive. The altitude uses the scene's subsolar point, the same one
        // ReadMapEntries was given.
        WriteCsvRow(
            out, {entry.prefix, FloatField(RadToDeg(entry.place.latitude)), FloatField(RadToDeg(entry.place.longitude)),
                  FloatField(EastLongitude(RadToDeg(entry.place.longitude))),
                  FloatField(RadToDeg(SunAltitude(scene.subsolar, entry.place))), SideName(entry.side)});
      }
      break;
    case OutputForm::kJson: {
      CalcJson entries = CalcJson::array();
      for (const MapEntry& entry : scene.entries) {
        entries.push_back({{"prefix", entry.prefix},
                           {"latitude", RadToDeg(entry.place.latitude)},
                           {"longitude", RadToDeg(entry.place.longitude)},
                           {"longitudeEast", EastLongitude(RadToDeg(entry.place.longitude))},
                           {"sunAltitude", RadToDeg(SunAltitude(scene.subsolar, entry.place))},
                           {"side", SideName(entry.side)}});
      }
      // The presence of centre selects the projection name. hour is decimal, so 12:30 is 12.5.
      CalcJson document = {{"file", arguments.svgPath},
                           {"projection", centre ? "azimuthal" : "equirectangular"},
                           {"width", width},
                           {"height", height},
                           {"date",
                            {{"year", moment.year},
                             {"month", moment.date.month},
                             {"day", moment.date.day},
                             {"dayOfYear", moment.date.dayOfYear}}},
                           {"hour", moment.hours},
                           {"title", scene.title},
                           {"moment", scene.moment},
                           {"subsolar", PlaceJson({scene.subsolar.latitude, scene.subsolar.longitude, "", ""})},
                           {"pictures", fromPictures}};
      // On the world map this key is absent, while entries is there for both maps, as [] when
      // empty.
      if (centre) document["centre"] = PlaceJson(centre->place, centre->gridSquare);
      document["entries"] = entries;
      WriteJson(out, document);
      break;
    }
  }
}

// Reads the options, fills one MapScene, draws it as SVG and writes the files and the report.
// Options are read before the first file is written, so a refused one leaves no output behind.
void RunMap(const MapArguments& arguments, const CalcSession& session) {
  // Two documents on one stream could not be told apart, so this is refused before any work.
  RefuseTwoOnStandardOutput("--svg", arguments.svgPath, "--png", arguments.pngPath);
  const MapMoment moment = ReadMoment(arguments, session);
  // From here on, a set centre means the great-circle map: it decides size, entries, drawing and
  // report.
  std::optional<CalcLocation> centre;
  if (arguments.azimuthal) {
    centre = ReadPlaceOnGlobe("--azimuthal", arguments.centre.empty() ? kDefaultCentre : arguments.centre, session);
  }
  const int width = arguments.width.empty() ? (centre ? kAzimuthalWidth : kWorldWidth)
                                            : ReadPixels("--width", arguments.width, kSmallestWidth, kLargestWidth);
  // 360 degrees of longitude by 180 of latitude gives half the width; an odd width rounds down,
  // 201 to 100.
  const int height = centre ? width : width / 2;

  // The day of the year sets the sun's position; the hour enters in SubsolarPoint. The result must
  // be in the scene before ReadMapEntries, which is given it.
  const SunPositionValues sun = SunPosition(float(moment.date.dayOfYear));
  MapScene scene;
  scene.subsolar = SubsolarPoint(sun, moment.hours);
  if (!arguments.path.empty()) scene.path = ReadPath(arguments, session);
  scene.home = HomeMark(session);
  if (arguments.entries) scene.entries = ReadMapEntries(session, scene.subsolar, centre.has_value());

  const MapPictures pictures = ChooseMapPictures(arguments.pictures, width, session, scene);

  // WriteMapReport prints this text and the title from the scene, so the report names what the map
  // was drawn with.
  scene.moment = moment.text;
  AddSunLines(scene);
  DrawnMap map;
  if (centre) {
    scene.title = "Great circles from " + PlaceText(centre->place);
    map = DrawAzimuthalMap(scene, pictures, PointOf(*centre),
                           arguments.kilometres ? DistanceUnit::kKilometres : DistanceUnit::kStatuteMiles, width);
  } else {
    scene.title = "Day, night and the gray line";
    map = DrawWorldMap(scene, pictures, width);
  }
  bool toStandardOutput = WriteFileWhole(arguments.svgPath, map.svg, session);
  // WriteFileWhole tells whether it wrote to standard output. The PNG call stands left of ||: the
  // other way round, an SVG on standard output would short-circuit it and no PNG would be written.
  // The PNG is made from the same SVG text, so both show one map.
  if (!arguments.pngPath.empty())
    toStandardOutput = WriteFileWhole(arguments.pngPath, RasteriseSvg(map.svg), session) || toStandardOutput;

  // A report after a picture on standard output would spoil the document there.
  if (!toStandardOutput) WriteMapReport(arguments, session, moment, centre, scene, width, height, pictures.fromFiles);
}

}  // namespace

void AddMapCommand(CLI::App& app, CalcSession& session) {
  auto arguments = std::make_shared<MapArguments>();
  CLI::App* command = app.add_subcommand(
      "map", "Day-night world map with the gray line (the sun 0 ... 6 degrees below the horizon), as SVG");
  command->add_option("--date", arguments->date, "Date MM-DD (of --year) or YYYY-MM-DD; today (UTC) by default");
  command->add_option("--time", arguments->time, "UTC time HH:MM; the current time by default");
  command->add_option("--year", arguments->year, "Year; the current one by default");
  command->add_option("--svg", arguments->svgPath, "The SVG file to write (default map.svg)")->type_name("PATH");
  command->add_option("--png", arguments->pngPath, "Also write the map as PNG, drawn from its SVG")->type_name("PATH");
  command->add_option("--width", arguments->width,
                      "Picture width in pixels, 200 ... 4096 (default 1024; with --azimuthal 720)");
  // The option pointer is kept because --long is refused without --path; --km depends on
  // --azimuthal in the same way.
  CLI::Option* path =
      command->add_option("--path", arguments->path, "Draw the great circle from the first LOCATION to the second")
          ->expected(2)
          ->type_name("LOCATION");
  command->add_flag("--long", arguments->longPath, "Draw the long path instead of the short one")->needs(path);
  command->add_flag("--entries", arguments->entries,
                    "Mark the database entries in the gray line (with --azimuthal: every entry)");
  CLI::Option* azimuthal =
      command->add_option("--azimuthal", arguments->centre, "Great-circle map centred on CENTRE (default home) instead")
          ->expected(0, 1)
          ->type_name("CENTRE");
  command->add_flag("--km", arguments->kilometres, "Distance rings every 5,000 km instead of 2,500 miles")
      ->needs(azimuthal);
  command
      ->add_option("--pictures", arguments->pictures,
                   "Folder of the day and night pictures earth.jpg and night.jpg (default " +
                       std::string(kPictureDirectory) + ", else the copy installed in share/tarvolin/starter/" +
                       kInstalledPictures + ")")
      ->type_name("DIR");
  // Runs after parsing, when the option's count is known; the count, not the text, shows a bare
  // --azimuthal. The option belongs to the command, so the raw pointer lasts as long as the app.
  command->callback([arguments, azimuthal, &session] {
    arguments->azimuthal = azimuthal->count() > 0;
    RunMap(*arguments, session);
  });
}
