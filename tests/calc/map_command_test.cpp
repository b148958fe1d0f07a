// tarvolin-calc map: the world map and the great-circle map, read back from their SVG documents.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "calc/map_test_support.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// Checks the map command by reading its drawings back and turning pixels into geography again.
// DrawMap runs the command, leaves map.svg in the test's directory and returns the parsed document
// with the exit status and output. WorldFrame and Azimuthal then invert the two projections,
// taking their scale from the drawn picture and rim, so that marks and lines can be compared in
// degrees, bearings and miles. Longitudes are west positive throughout. Files a test needs, such
// as Dx.dat or the pictures, must be written before the map is drawn.
constexpr double kRimMiles = 180 * 69.0909;  // statute miles from the centre to the antipode

// Holds the parsed drawing itself, so an earlier run stays usable after a later DrawMap in the
// same directory has replaced map.svg.
struct MapRun {
  CalcResult result;
  SvgDocument svg;
};

// The map drawn into a fresh directory of `directory`, without pictures unless `pictures` names a folder.
MapRun DrawMap(const TempDirectory& directory, std::vector<std::string> arguments, const std::string& pictures = "") {
  // The common options go in front, so a test's own options keep their order and stay last. Dx.dat
  // is named even when the test never writes it; maps that don't ask for entries or a prefix are
  // drawn without it.
  arguments.insert(arguments.begin(), {"--db", directory.Path("Dx.dat"), "map", "--svg", directory.Path("map.svg"),
                                       "--pictures", pictures.empty() ? directory.Path("no-pictures") : pictures});
  MapRun run;
  run.result = RunCalcWith(arguments);
  // Parsed whatever the exit status was, so callers check the status before they rely on `svg`.
  // The bad input test looks only at `result`, since its runs leave no file.
  run.svg = ParseSvgDocument(directory.Read("map.svg"));
  return run;
}

// Map coordinates of the world map's picture back to degrees (west positive).
struct WorldFrame {
  double x, y, width, height;
  explicit WorldFrame(const SvgElement& picture)
      : x(picture.Number("x")),
        y(picture.Number("y")),
        width(picture.Number("width")),
        height(picture.Number("height")) {}
  // The left edge is 180 W, the middle 0 and the right edge -180, which is 180 E. On a picture 360
  // wide, a point 90 pixels from the left is 90 W.
  double West(double px) const { return 180 - (px - x) / width * 360; }
  // SVG's y grows downward, so the top edge is 90 N, half the height is the equator and the bottom
  // edge is 90 S.
  double North(double py) const { return 90 - (py - y) / height * 180; }
};

// Takes the short way round the circle: 179 and -179 differ by 358, whose remainder is -2, so the
// result is 2.
double AngleDifference(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

TEST(CalcMap, EquinoxTerminatorRunsAlongTheMeridiansAQuarterTurnFromTheSun) {
  TempDirectory directory;
  const MapRun run = DrawMap(directory, {"--date", "03-20", "--time", "12:00", "--year", "2023"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_TRUE(run.svg.wellFormed);
  const WorldFrame frame(*run.svg.ById("picture"));
  const SvgElement& sun = *run.svg.ById("subsolar");
  const double sunWest = frame.West(sun.Number("cx"));
  EXPECT_NEAR(frame.North(sun.Number("cy")), 0, 0.5);
  EXPECT_NEAR(sunWest, -1.9, 0.5) << "noon at 12:00 UTC falls near Greenwich, shifted by the equation of time";
  const PathData terminator = ReadPathData(run.svg.ById("terminator")->attributes.at("d"));
  int checked = 0;
  for (const auto& [px, py] : terminator.points) {
    if (std::abs(frame.North(py)) > 85) continue;  // every meridian meets at the poles
    // The line has two branches, and a point may lie on either, so the nearer one counts. With the
    // sun at -1.9 they are the meridians 88.1 W and 91.9 E.
    EXPECT_LT(std::min(AngleDifference(frame.West(px), sunWest + 90), AngleDifference(frame.West(px), sunWest - 90)),
              1.0)
        << frame.West(px) << " at " << frame.North(py);
    ++checked;
  }
  // Guards against a terminator that is missing or has too few points, which the loop alone would
  // accept.
  EXPECT_GT(checked, 300);
}

TEST(CalcMap, JuneSolsticeHasDayAtTheNorthPoleAndNightAtTheSouth) {
  TempDirectory directory;
  const MapRun run = DrawMap(directory, {"--date", "06-21", "--time", "03:00", "--year", "2023", "--width", "400"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  RgbImage picture;
  ASSERT_TRUE(EmbeddedPicture(run.svg, picture));
  ASSERT_EQ(picture.width, 400);
  ASSERT_EQ(picture.height, 200);
  const Rgb day = PixelAt(picture, 0, 0);
  const Rgb night = PixelAt(picture, 0, picture.height - 1);
  // The three channels are summed, so the limits stand for an average above 200 by day and below
  // 80 by night.
  EXPECT_GT(day.r + day.g + day.b, 3 * 200) << "the plain day colour";
  EXPECT_LT(night.r + night.g + night.b, 3 * 80) << "the plain night colour";
  for (int x = 0; x < picture.width; ++x) {  // the whole of both top and bottom rows, at every hour angle
    // At this width a row is 0.9 degrees, so row 3 lies near 87 N. The solstice terminator comes
    // no nearer to a pole than about 23 degrees, which is why the colours must match exactly along
    // whole rows.
    for (int row : {0, 3}) {
      const Rgb top = PixelAt(picture, x, row);
      EXPECT_TRUE(top.r == day.r && top.g == day.g && top.b == day.b) << x;
    }
    const Rgb bottom = PixelAt(picture, x, picture.height - 2);
    EXPECT_TRUE(bottom.r == night.r && bottom.g == night.g && bottom.b == night.b) << x;
  }
}

TEST(CalcMap, DayAndNightPicturesPaintTheirOwnSides) {
  TempDirectory directory;
  std::filesystem::create_directory(directory.Path("pictures"));
  // Solid and clearly different colours let a single pixel tell which picture was painted there.
  WriteSolidJpeg(directory.Path("pictures/earth.jpg"), 64, 32, {200, 40, 40});
  WriteSolidJpeg(directory.Path("pictures/night.jpg"), 64, 32, {20, 20, 160});
  // At 12:00 UTC on the equinox the sun is near 0 N 0 E and 180 degrees is in the night. The
  // world map shows both on its equator, the great-circle map about 0,0 at its centre and rim.
  const struct {
    std::vector<std::string> arguments;
    // Pixels within the embedded picture. At width 360 a pixel is one degree, so 180,90 is 0 N 0 E
    // and 0,90 is the 180th meridian. On the disc of width 200, 100,1 lies 99 of 100 pixels from
    // the centre, about 178 degrees away.
    int dayX, dayY, nightX, nightY;
  } maps[] = {{{"--width", "360"}, 180, 90, 0, 90}, {{"--azimuthal", "0,0", "--width", "200"}, 100, 100, 100, 1}};
  for (const auto& m : maps) {
    std::vector<std::string> arguments = {"--date", "03-20", "--time", "12:00"};
    arguments.insert(arguments.end(), m.arguments.begin(), m.arguments.end());
    const MapRun run = DrawMap(directory, arguments, directory.Path("pictures"));
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_EQ(run.result.err, "");
    RgbImage picture;
    ASSERT_TRUE(EmbeddedPicture(run.svg, picture));
    // The night: its own picture with 12 % of the day's added.
    const Rgb day = PixelAt(picture, m.dayX, m.dayY);
    const Rgb night = PixelAt(picture, m.nightX, m.nightY);
    EXPECT_NEAR(day.r, 200, 4);
    EXPECT_NEAR(day.b, 40, 4);
    EXPECT_NEAR(night.r, 20 + 24, 4);
    EXPECT_NEAR(night.b, 160 + 5, 4);
    const SvgElement* credit = nullptr;
    for (const SvgElement& e : run.svg.elements) {
      if (e.name == "text" && e.text.find("NASA Visible Earth") != std::string::npos) credit = &e;
    }
    EXPECT_NE(credit, nullptr) << "the pictures' source is credited";
  }
}

TEST(CalcMap, AMissingOrUnreadablePictureGivesAPlainMapAndOneLine) {
  TempDirectory directory;
  std::filesystem::create_directory(directory.Path("broken"));
  directory.Write("broken/earth.jpg", "not a picture");
  directory.Write("broken/night.jpg", "not a picture");
  // The first folder doesn't exist, the second holds files that aren't pictures; both must end in
  // the same single message. It names earth.jpg alone, even where night.jpg is unreadable too.
  for (const std::string& folder : {directory.Path("no-pictures"), directory.Path("broken")}) {
    const MapRun run = DrawMap(directory, {"--date", "03-20", "--time", "12:00", "--width", "200"}, folder);
    EXPECT_EQ(run.result.status, 0);
    EXPECT_EQ(std::count(run.result.err.begin(), run.result.err.end(), '\n'), 1) << run.result.err;
    EXPECT_NE(run.result.err.find("map drawn without pictures: " + folder + "/earth.jpg"), std::string::npos)
        << run.result.err;
    RgbImage picture;
    // The map still embeds a picture, painted in the plain day and night colours.
    EXPECT_TRUE(EmbeddedPicture(run.svg, picture));
    EXPECT_EQ(directory.Read("map.svg").find("NASA"), std::string::npos) << "no credit without the pictures";
  }
}

// The great-circle map's rim and the path it draws, read back.
struct Azimuthal {
  double cx, cy, r;
  explicit Azimuthal(const SvgDocument& svg)
      : cx(svg.ById("rim")->Number("cx")), cy(svg.ById("rim")->Number("cy")), r(svg.ById("rim")->Number("r")) {}
  // Degrees clockwise from north, 0 up to 360. The y difference is reversed because SVG's y grows
  // downward; a point straight left of the centre gives -90, returned as 270.
  double Bearing(std::pair<double, double> p) const {
    const double degrees = std::atan2(p.first - cx, cy - p.second) * 180 / 3.14159265;
    return degrees < 0 ? degrees + 360 : degrees;
  }
  // Distance from the centre is linear on this projection, with the rim at the antipode: half the
  // radius is about 6,218 miles.
  double Miles(std::pair<double, double> p) const { return std::hypot(p.first - cx, p.second - cy) / r * kRimMiles; }
};

TEST(CalcMap, AzimuthalPathIsTheBeamHeadingAndTheBearingDistanceDistance) {
  TempDirectory directory;
  const MapRun run =
      DrawMap(directory, {"--azimuthal", "40,75", "--path", "40,75", "51.5,.1", "--date", "03-20", "--time", "12:00"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  ASSERT_TRUE(run.svg.wellFormed);
  const Azimuthal map(run.svg);
  EXPECT_EQ(map.r, 360) << "the default disc";
  const PathData path = ReadPathData(run.svg.ById("great-circle")->attributes.at("d"));
  ASSERT_GE(path.points.size(), 40u);
  // The short path never passes the antipode, so it is drawn in one stroke.
  EXPECT_EQ(path.lines, 1);
  EXPECT_LT(map.Miles(path.points.front()), 10) << "it leaves the centre";
  const auto end = path.points.back();
  EXPECT_NEAR(map.Bearing(end), 50.51, 0.1) << "the 51 degrees of Bearing-Distance, before its rounding";
  // A straight line from the centre: every point within half a pixel of the line to the end.
  const double length = std::hypot(end.first - map.cx, end.second - map.cy);
  for (const auto& [x, y] : path.points) {
    // The cross product of the vectors to the point and to the end, divided by the end's length,
    // is the point's distance from the straight line in pixels. Its sign tells the side, hence the
    // abs below.
    const double across = ((x - map.cx) * (end.second - map.cy) - (y - map.cy) * (end.first - map.cx)) / length;
    EXPECT_LT(std::abs(across), 0.5) << x << " " << y;
  }
  // On this disc of radius 360 a pixel is about 34.5 miles, so 4 miles is little more than a tenth
  // of a pixel.
  EXPECT_NEAR(map.Miles(path.points.back()), 3534, 4);
  const SvgElement& to = *run.svg.ById("path-to");
  EXPECT_NEAR(map.Miles({to.Number("cx"), to.Number("cy")}), 3534, 4);
  RgbImage picture;
  ASSERT_TRUE(EmbeddedPicture(run.svg, picture));
  EXPECT_EQ(picture.width, 720);
  EXPECT_EQ(picture.height, 720);

  // The long path leaves on the opposite heading, runs out to the rim and comes back in from it.
  const MapRun longPath =
      DrawMap(directory, {"--azimuthal", "40,75", "--path", "40,75", "51.5,.1", "--long", "--width", "400"});
  const PathData round = ReadPathData(longPath.svg.ById("great-circle")->attributes.at("d"));
  // This map is smaller, so its bearings and miles need the centre and radius of its own rim.
  const Azimuthal small(longPath.svg);
  // The opposite of 50.51 is 230.51. A point some way along is used, because close to the centre
  // the rounding of coordinates swings the bearing widely.
  EXPECT_NEAR(small.Bearing(round.points[5]), 231, 1);
  EXPECT_EQ(round.lines, 2) << "broken where it passes the antipode";
  // The long path ends at the same place as the short one, so its end lies at the same distance
  // from the centre.
  EXPECT_NEAR(small.Miles(round.points.back()), 3534, 8);
}

TEST(CalcMap, TheAntipodeLiesOnTheRim) {
  TempDirectory directory;
  const MapRun run = DrawMap(directory, {"--azimuthal", "40,75", "--path", "40,75", "-40,-105", "--km"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const Azimuthal map(run.svg);
  const SvgElement& to = *run.svg.ById("path-to");
  // The antipode of 40 N 75 W is 40 S 105 E, written -40,-105. Each bearing from the centre leads
  // there, so the test fixes only its distance and not where on the rim it falls.
  EXPECT_NEAR(std::hypot(to.Number("cx") - map.cx, to.Number("cy") - map.cy), map.r, 0.5);
  // Rings every 5,000 km inside the antipode's 20,015 km.
  std::vector<std::string> rings;
  for (const SvgElement* label : run.svg.ByClass("ring-label")) rings.push_back(label->text);
  EXPECT_EQ(rings, (std::vector<std::string>{"5,000 km", "10,000 km", "15,000 km", "20,000 km"}));
  const MapRun miles = DrawMap(directory, {"--azimuthal", "FN20"});
  EXPECT_EQ(miles.svg.ByClass("ring-label").size(), 4u);  // 2,500 ... 10,000 mi inside 12,436
  EXPECT_EQ(miles.svg.ByClass("ring-label").back()->text, "10,000 mi");
}

std::set<std::string> MarkedPrefixes(const SvgDocument& svg) {
  std::set<std::string> prefixes;
  // Reads the labels and not the marks, so an entry drawn without its label would be missing. The
  // set drops order and repeats.
  for (const SvgElement* label : svg.ByClass("entry-label")) prefixes.insert(label->text);
  return prefixes;
}

TEST(CalcMap, EntriesInTheGrayLineAreMarkedAndThoseInDaylightAreNot) {
  TempDirectory directory;
  directory.Write("Dx.dat", SmallPrefixFile());
  // Mar 21, 10:58 UTC: 40 N 75 W rises at 11:06 and Toronto at 11:23 (both just below the
  // horizon), London has had the sun for five hours, the others are in the night.
  std::vector<std::string> arguments = {"--date", "03-21", "--time", "10:58", "--year", "2023", "--entries"};
  const MapRun world = DrawMap(directory, arguments);
  ASSERT_EQ(world.result.status, 0) << world.result.err;
  EXPECT_EQ(MarkedPrefixes(world.svg), (std::set<std::string>{"VE", "W"}));
  EXPECT_NE(world.result.out.find("In the gray line: VE W\n"), std::string::npos) << world.result.out;

  arguments.push_back("--json");
  const nlohmann::json json = nlohmann::json::parse(DrawMap(directory, arguments).result.out);
  // VE and W come in the order of the report line above, and the second one's sun altitude must
  // lie from -6 up to, but not including, 0.
  ASSERT_EQ(json["entries"].size(), 2u);
  EXPECT_EQ(json["entries"][0]["side"], "gray line");
  EXPECT_LT(json["entries"][1]["sunAltitude"].get<double>(), 0);
  EXPECT_GE(json["entries"][1]["sunAltitude"].get<double>(), -6);

  // The great-circle map marks every entry, the gray-line ones as such.
  arguments.pop_back();
  arguments.insert(arguments.end(), {"--azimuthal", "@W"});
  const MapRun azimuthal = DrawMap(directory, arguments);
  ASSERT_EQ(azimuthal.result.status, 0) << azimuthal.result.err;
  EXPECT_EQ(MarkedPrefixes(azimuthal.svg), (std::set<std::string>{"G", "JA", "VK", "VE", "W", "W6"}));
  // The angle brackets make this the whole text of an element, not part of a longer title.
  EXPECT_NE(directory.Read("map.svg").find(">Great circles from United States (W)<"), std::string::npos);
}

TEST(CalcMap, DatabaseTextsReachTheDocumentAsUtf8WithoutControlCharacters) {
  TempDirectory directory;
  // An ESC and a code page 437 letter (0x82, e) in a prefix, and markup in a country name.
  directory.Write("Dx.dat", PrefixFileOf({{"\x1b"
                                           "W\x82",
                                           "<b>&\"", "N. America", 40, 75}}));
  const MapRun run =
      DrawMap(directory, {"--date", "03-21", "--time", "10:58", "--year", "2023", "--entries", "--azimuthal", "40,75"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  // The markup in the country name would break the parse if it reached the document unescaped.
  ASSERT_TRUE(run.svg.wellFormed);
  // Code page 437 shows 0x1B as a left arrow, U+2190, and 0x82 is U+00E9; both come back as UTF-8.
  EXPECT_EQ(MarkedPrefixes(run.svg), (std::set<std::string>{"\u2190W\u00e9"}));
  EXPECT_EQ(directory.Read("map.svg").find('\x1b'), std::string::npos);
}

TEST(CalcMap, TheTimeDefaultsToNowAndTheReportNamesTheFile) {
  TempDirectory directory;
  const MapRun run = DrawMap(directory, {"--json", "--width", "200"});
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const nlohmann::json json = nlohmann::json::parse(run.result.out);
  // 31 + 28 + 31 + 30 + 31 days up to the end of May, and 15 in June, make 166.
  EXPECT_EQ(json["date"]["dayOfYear"], 166);  // the session's clock: June 15, 2023, 12:00 UTC
  EXPECT_EQ(json["hour"], 12);
  EXPECT_EQ(json["file"], directory.Path("map.svg"));
  EXPECT_EQ(json["pictures"], false);
  EXPECT_NE(directory.Read("map.svg").find("Jun 15, 2023 at 12:00 UTC"), std::string::npos);

  // --png writes the document drawn, at its own size.
  const MapRun png = DrawMap(directory, {"--width", "200", "--png", directory.Path("map.png")});
  RgbImage picture;
  ASSERT_TRUE(DecodePngPicture(directory.Read("map.png"), picture));
  EXPECT_EQ(picture.width, int(png.svg.elements[0].Number("width")));
  EXPECT_EQ(picture.height, int(png.svg.elements[0].Number("height")));
}

// The colour of the PNG at a point of the SVG document, and whether it is near an RGB colour.
bool NearColour(const RgbImage& image, double x, double y, int r, int g, int b) {
  // Pixel n covers n to n + 1 with its centre at n + 0.5, so half is taken off before rounding:
  // 10.2 and 10.8 both give pixel 10. Three bytes per pixel, row after row.
  const auto at =
      (std::size_t(std::lround(y - 0.5)) * std::size_t(image.width) + std::size_t(std::lround(x - 0.5))) * 3;
  const int tolerance = 40;
  return std::abs(image.pixels[at] - r) < tolerance && std::abs(image.pixels[at + 1] - g) < tolerance &&
         std::abs(image.pixels[at + 2] - b) < tolerance;
}

TEST(CalcMap, ThePngHoldsTheMarksAndThePathOfTheSvg) {
  TempDirectory directory;
  // Supplies the home station, 40 N 75 W, that the home mark is drawn from.
  directory.Write("Config.dat", "\"40.00 N.\",\"75.00 W.\",\"U\",\"12\",\"4\"\r\n");
  for (const bool azimuthal : {false, true}) {
    SCOPED_TRACE(azimuthal);
    std::vector<std::string> arguments = {
        "--config", directory.Path("Config.dat"), "--date", "03-20", "--time", "12:00", "--path", "10,120", "51.5,-10",
        "--png",    directory.Path("map.png")};
    // A centre away from both the home station and the path's ends, so that no mark sits in the
    // middle of the disc by default.
    if (azimuthal) arguments.insert(arguments.end(), {"--azimuthal", "30,-20"});
    const MapRun run = DrawMap(directory, arguments);
    ASSERT_EQ(run.result.status, 0) << run.result.err;
    RgbImage png;
    ASSERT_TRUE(DecodePngPicture(directory.Read("map.png"), png));
    // Equal widths mean that SVG coordinates can be used directly as pixel positions in the PNG.
    ASSERT_EQ(png.width, int(run.svg.elements[0].Number("width")));
    // The home mark: white inside a red ring, drawn without --path's help.
    const SvgElement& home = *run.svg.ById("home");
    EXPECT_TRUE(NearColour(png, home.Number("cx"), home.Number("cy"), 255, 255, 255));
    EXPECT_TRUE(NearColour(png, home.Number("cx") + 5, home.Number("cy"), 0xe7, 0x4c, 0x3c));
    // The path's ends and points along its line: red.
    for (const char* end : {"path-from", "path-to"}) {
      const SvgElement& mark = *run.svg.ById(end);
      EXPECT_TRUE(NearColour(png, mark.Number("cx"), mark.Number("cy"), 0xe7, 0x4c, 0x3c)) << end;
    }
    const PathData line = ReadPathData(run.svg.ById("great-circle")->attributes.at("d"));
    int red = 0, checked = 0;
    // Starts at the sixth point to get clear of the first end mark, then takes every tenth.
    for (std::size_t i = 5; i < line.points.size(); i += 10, ++checked) {
      red += NearColour(png, line.points[i].first, line.points[i].second, 0xe7, 0x4c, 0x3c) ? 1 : 0;
    }
    // With fewer than four samples, the allowance of one miss below would weaken the test too far.
    EXPECT_GT(checked, 3);
    EXPECT_GE(red, checked - 1);  // where the line meets an end mark's white rim, one may differ
  }
}

TEST(CalcMap, BadInputGetsOneLineStatusTwoAndNoFile) {
  TempDirectory directory;
  // The database has to be readable here, so that "@XX" fails for its unknown prefix and not for a
  // missing file.
  directory.Write("Dx.dat", SmallPrefixFile());
  const struct {
    std::vector<std::string> arguments;
    // A part of the expected message, enough to show which option was refused; it needn't be the
    // whole line.
    std::string named;
  } cases[] = {
      {{"--date", "02-29", "--year", "2023"}, "--date: expected a date MM-DD"},
      {{"--date", "3/20"}, "--date: expected a date MM-DD"},
      {{"--time", "24:00"}, "--time: expected a UTC time HH:MM, 00:00 ... 23:59, got \"24:00\""},
      {{"--time", "12:60"}, "--time: expected a UTC time"},
      {{"--time", "1200"}, "--time: expected a UTC time"},
      {{"--year", "0"}, "--year: expected a year"},
      {{"--width", "100"}, "--width: expected a width in pixels 200 ... 4096, got \"100\""},
      {{"--azimuthal", "ZZ99"},
       "--azimuthal: expected LAT,LON, a 4- or 6-character grid square, @PREFIX, :CALL or home"},
      {{"--azimuthal", "--config", directory.Path("none.dat")}, "--azimuthal: no home station: "},
      {{"--azimuthal", "@XX"}, "--azimuthal: no prefix \"XX\""},
      {{"--path", "40,75", "91,0"}, "--path TO: expected LAT,LON"},
      {{"--path", "40,75", "40,75"}, "--path TO: expected a place other than FROM"},
      {{"--path", "40,75"}, "--path"},
      {{"--long"}, "--long"},
      {{"--km"}, "--km"},
  };
  for (const auto& c : cases) {
    const MapRun run = DrawMap(directory, c.arguments);
    EXPECT_EQ(run.result.status, 2) << c.named;
    EXPECT_EQ(run.result.out, "") << c.named;
    EXPECT_EQ(std::count(run.result.err.begin(), run.result.err.end(), '\n'), 1) << run.result.err;
    EXPECT_NE(run.result.err.find(c.named), std::string::npos) << run.result.err;
    // Holds only because no run in this directory has succeeded yet; a valid case placed among
    // these would leave a map.svg behind for the cases after it.
    EXPECT_FALSE(directory.Exists("map.svg")) << c.named;
  }
  // A database that cannot be read is bad input too; a file that cannot be written is a failure.
  std::filesystem::remove(directory.Path("Dx.dat"));
  EXPECT_EQ(DrawMap(directory, {"--entries"}).result.status, 2);
  // Calls the command directly, because DrawMap would add its own --svg with a path that can be
  // written.
  const CalcResult unwritable = RunCalcWith({"map", "--width", "200", "--pictures", directory.Path("none"), "--svg",
                                             directory.Path("missing-folder/map.svg")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("map.svg"), std::string::npos) << unwritable.err;
}

}  // namespace
