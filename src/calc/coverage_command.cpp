// coverage [FROM] --band BAND [--time HH:MM | --hours H1-H2] [--value rel|snr|muf] [--step DEG]
// [STATION-OPTIONS] [--svg FILE] [--png FILE] [--azimuthal] [--entries] [--sheet]: the signal
// forecast of the itu model from FROM to every point of a world grid, as the grid's values
// (--csv, --json) and as maps shaded by the value.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <thread>

#include "base/calendar.h"
#include "calc/azimuthal_map.h"
#include "calc/calc_commands.h"
#include "calc/calc_output.h"
#include "calc/calc_values.h"
#include "calc/coverage_picture.h"
#include "calc/map_pictures.h"
#include "calc/map_svg_parts.h"
#include "calc/solar_store.h"
#include "calc/station_arguments.h"
#include "calc/svg_raster.h"
#include "calc/world_map.h"
#include "numtext/number_text.h"
#include "propagation/coverage_grid.h"
#include "propagation/signal_forecast.h"

namespace {

// kSheetWidth is the width asked for one hour's map, not for the whole sheet, so four columns come
// to about four times as much.
constexpr int kWorldWidth = 1024, kAzimuthalWidth = 720, kSheetWidth = 360;
constexpr int kSmallestWidth = 200, kLargestWidth = 4096;
constexpr int kSheetColumns = 4;

// The options as typed; RunCoverage turns them into values. An empty hours, time, width, svgPath
// or pngPath means the option was not given.
struct CoverageArguments {
  std::string from = kHomeLocation;
  std::string band;
  std::string time;
  std::string hours;  // "H1-H2"
  std::string value = "rel";
  std::string step = "2";
  std::string flux, sunspots, date, year, width;
  std::string svgPath, pngPath;
  std::string pictures;  // --pictures
  bool azimuthal = false, entries = false, sheet = false;
  std::shared_ptr<StationArguments> station = std::make_shared<StationArguments>();
};

// The match is exact, so "REL" in capitals is refused.
CoverageValue ReadValue(const std::string& text) {
  if (text == "rel") return CoverageValue::kRel;
  if (text == "snr") return CoverageValue::kSnr;
  if (text == "muf") return CoverageValue::kMuf;
  throw InputError("--value: expected rel, snr or muf, got \"" + text + "\"");
}

double ReadStep(const std::string& text) {
  double step = 0;
  // The range is tested as "not inside" so that a NaN, which fails both comparisons, is refused as
  // well.
  if (!ReadNumber(text, step) || !(step >= kSmallestCoverageStep && step <= kLargestCoverageStep)) {
    throw InputError("--step: expected degrees from 0.25 to 10, got \"" + text + "\"");
  }
  return step;
}

// --hours H1-H2: every whole hour from H1 to H2, 0 ... 23, H1 not after H2.
std::vector<float> ReadHours(const std::string& text) {
  const std::size_t dash = text.find('-');
  double first = -1, last = -1;
  // The comparisons with floor refuse fractions such as 6.5. A range over midnight such as 22-2
  // fails first > last and must be given as two runs.
  if (dash == std::string::npos || !ReadNumber(text.substr(0, dash), first) ||
      !ReadNumber(text.substr(dash + 1), last) || first != std::floor(first) || last != std::floor(last) || first < 0 ||
      last > 23 || first > last) {
    throw InputError("--hours: expected whole UTC hours H1-H2 from 0 to 23, H1 not after H2, got \"" + text + "\"");
  }
  std::vector<float> hours;
  // Both ends are included: 6-9 gives 6, 7, 8 and 9, and 5-5 gives the single hour 5.
  for (int h = int(first); h <= int(last); ++h) hours.push_back(float(h));
  return hours;
}

// The value's name in titles and legends, and its column in CSV and JSON.
struct ValueTexts {
  const char* name;
  const char* column;
};

ValueTexts TextsOf(CoverageValue value) {
  switch (value) {
    case CoverageValue::kRel: return {"REL", "rel"};
    case CoverageValue::kSnr: return {"SNR (dB-Hz)", "snr_dbhz"};
    case CoverageValue::kMuf: return {"MUF (MHz)", "muf"};
  }
  // Reached just by a value outside the three enumerators; it gives the function a result on every
  // way out.
  return {"REL", "rel"};
}

std::string HourText(float hour) {
  // The fraction of an hour is dropped and one digit is padded, so 6 becomes "06".
  const int h = int(hour);
  return std::string(h < 10 ? "0" : "") + std::to_string(h);
}

// FILE-HH.ext: the file of one hour of several.
std::string HourFile(const std::string& path, float hour) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  // A dot counts as an extension only in the last part of the path. At hour 6 "out.svg" becomes
  // "out-06.svg", while "maps.d/out" has no extension and becomes "maps.d/out-06".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string stem = hasExtension ? path.substr(0, dot) : path;
  return stem + "-" + HourText(hour) + (hasExtension ? path.substr(dot) : "");
}

// What one run has read and computed. RunCoverage fills it step by step, and the drawing and
// writing functions only read it. band is an index into AmateurBands and AmateurBandNames, not a
// frequency.
struct CoverageRun {
  CalcLocation from;
  CalcDay day;
  SolarActivity flux;
  Station station;
  int band = 0;
  CoverageValue value = CoverageValue::kRel;
  CoverageForecast forecast;
  CoverageScale scale;
};

std::string FieldOf(const std::optional<float>& v, CoverageValue value) {
  // A point without a value has a reliability of 0, which is a real answer, but no SNR or MUF, so
  // those fields stay empty.
  if (!v) return value == CoverageValue::kRel ? "0" : "";
  // Reliability keeps three decimals and the other values one: 0.87654 becomes 0.877 and 14.26
  // becomes 14.3.
  return FloatField(value == CoverageValue::kRel ? float(std::nearbyint(*v * 1000) / 1000)
                                                 : float(std::nearbyint(*v * 10) / 10));
}

void WriteGridCsv(std::ostream& out, const CoverageRun& run) {
  const CoverageGrid& grid = run.forecast.grid;
  // The utc_hour column appears only with more than one hour. Header and rows test the same flag,
  // so their columns stay aligned.
  const bool several = run.forecast.hours.size() > 1;
  std::vector<std::string> header = {"lat", "lon_east", "lon_west", TextsOf(run.value).column};
  if (several) header.insert(header.begin(), "utc_hour");
  WriteCsvRow(out, header);
  for (const CoverageHour& hour : run.forecast.hours) {
    for (int r = 0; r < grid.rowCount; ++r) {
      for (int c = 0; c < grid.columnCount; ++c) {
        // Grid points are numbered row by row: with 180 columns, row 2 and column 5 give 2 * 180 +
        // 5 = 365. The other loops over rows and columns must number them the same way.
        const std::size_t p = std::size_t(r) * std::size_t(grid.columnCount) + std::size_t(c);
        std::vector<std::string> row = {NumberText(grid.Latitude(r)), NumberText(grid.EastLongitude(c)),
                                        NumberText(grid.EastLongitude(c) == 0 ? 0 : -grid.EastLongitude(c)),
                                        FieldOf(CoverageValueAt(hour, run.value, run.band, p), run.value)};
        if (several) row.insert(row.begin(), NumberText(hour.hour));
        WriteCsvRow(out, row);
      }
    }
  }
}

void WriteGridJson(std::ostream& out, const CoverageRun& run, const std::string& title) {
  const CoverageGrid& grid = run.forecast.grid;
  CalcJson hours = CalcJson::array();
  const std::string column = TextsOf(run.value).column;
  for (const CoverageHour& hour : run.forecast.hours) {
    CalcJson points = CalcJson::array();
    for (int r = 0; r < grid.rowCount; ++r) {
      for (int c = 0; c < grid.columnCount; ++c) {
        const std::size_t p = std::size_t(r) * std::size_t(grid.columnCount) + std::size_t(c);
        CalcJson point = {{"lat", grid.Latitude(r)},
                          {"lon_east", grid.EastLongitude(c)},
                          {"lon_west", grid.EastLongitude(c) == 0 ? 0 : -grid.EastLongitude(c)}};
        const std::string field = FieldOf(CoverageValueAt(hour, run.value, run.band, p), run.value);
        // The number is read back from the CSV field, so JSON carries the same rounding as CSV; an
        // empty field becomes null.
        point[column] = field.empty() ? CalcJson(nullptr) : CalcJson(std::stod(field));
        points.push_back(point);
      }
    }
    hours.push_back({{"utcHour", hour.hour}, {"points", points}});
  }
  const CalcDate& date = run.day.date;
  WriteJson(out, {{"title", title},
                  {"from", PlaceJson(run.from.place, run.from.gridSquare)},
                  {"date", {{"year", run.day.year}, {"month", date.month}, {"day", date.day}}},
                  {"sunspotNumber", run.flux.sunspotNumber},
                  {"model", "itu"},
                  {"band", AmateurBandNames[std::size_t(run.band)]},
                  {"bandMhz", AmateurBands[std::size_t(run.band)]},
                  {"value", column},
                  {"step", grid.step},
                  {"scale",
                   {{"low", run.scale.low},
                    {"high", run.scale.high},
                    {"step", run.scale.step},
                    {"openBelow", run.scale.openBelow}}},
                  {"hours", hours}});
}

std::string TitleOf(const CoverageRun& run) {
  return std::string(TextsOf(run.value).name) + " on " + AmateurBandNames[std::size_t(run.band)] + " from " +
         PlaceText(run.from.place) + ", model itu";
}

// One hour's map, drawn as `map` draws it, shaded by the value.
DrawnMap DrawHour(const CoverageArguments& arguments, const CalcSession& session, const CoverageRun& run,
                  const CoverageHour& hour, const MapPictures& pictures, MapScene scene, int width) {
  // The scene comes in by value, so the moment, sun lines and entries set for one hour do not
  // carry over into the next map.
  const CalcDate& date = run.day.date;
  scene.moment = MapMomentText(run.day.year, date.month, date.day, hour.hour);
  // The subsolar point has to be set before the entries are read, as ReadMapEntries is given it.
  scene.subsolar = SubsolarPoint(SunPosition(float(date.dayOfYear)), hour.hour);
  AddSunLines(scene);
  if (arguments.entries) scene.entries = ReadMapEntries(session, scene.subsolar, arguments.azimuthal);
  const PixelTint tint = CoverageTint(run.forecast, hour, run.value, run.band, run.scale);
  const GeoPoint from = {run.from.place.latitude, run.from.place.longitude};
  if (arguments.azimuthal) return DrawAzimuthalMap(scene, pictures, from, DistanceUnit::kStatuteMiles, width, tint);
  return DrawWorldMap(scene, pictures, width, tint);
}

// The maps of every hour side by side, each with its hour above it, and one legend.
DrawnMap DrawSheet(const CoverageArguments& arguments, const CalcSession& session, const CoverageRun& run,
                   const MapPictures& pictures, const MapScene& scene, int width) {
  std::ostringstream svg;
  const int count = int(run.forecast.hours.size());
  // The row count is rounded up: 5 hours need (5 + 3) / 4 = 2 rows and 24 hours need 6. With fewer
  // than four hours the sheet is only as wide as its maps, so 2 hours give 2 columns.
  const int columns = std::min(count, kSheetColumns), rows = (count + kSheetColumns - 1) / kSheetColumns;
  std::vector<DrawnMap> maps;
  for (const CoverageHour& hour : run.forecast.hours) {
    // Each small map gets a copy of the scene without legend and credit. The original keeps them
    // for the sheet, which draws its legend once.
    MapScene own = scene;
    own.legend = {};
    own.credit.clear();
    maps.push_back(DrawHour(arguments, session, run, hour, pictures, own, width));
  }
  // Each hour's own document, nested at its place; its size from its own svg element.
  auto sizeOf = [](const std::string& document, const char* name) {
    // The space before the name keeps "width" from matching inside "stroke-width". The first match
    // is used, so this relies on the outer svg element coming first and carrying the attribute.
    const std::size_t at = document.find(std::string(" ") + name + "=\"");
    // The 3 stands for the space, the equals sign and the opening quote, so reading starts at the
    // first digit; stod stops at the closing quote.
    return std::stod(document.substr(at + std::string(name).size() + 3));
  };
  // The first map's size serves for all cells. There has to be at least one map, which RunCoverage
  // ensures by asking for a sheet only with more than one hour.
  const double cellWidth = sizeOf(maps[0].svg, "width"), cellHeight = sizeOf(maps[0].svg, "height");
  MapScene sheet = scene;
  sheet.moment = MapMomentText(run.day.year, run.day.date.month, run.day.date.day, run.forecast.hours.front().hour) +
                 " to " + HourText(run.forecast.hours.back().hour) + ":00 UTC";
  // The title's height is kept free above the first row, and 60 units below the last row for the
  // legend.
  const double top = kMapTitleHeight, totalWidth = cellWidth * columns, totalHeight = top + cellHeight * rows + 60;
  BeginMapSvg(svg, totalWidth, totalHeight, sheet);
  for (int i = 0; i < count; ++i) {
    std::string inner = maps[std::size_t(i)].svg;
    // Whatever stands before the svg element, such as an XML declaration, may not appear inside
    // another document. The erase must come first, because the insert below counts on "<svg" being
    // the first four characters.
    inner.erase(0, inner.find("<svg"));
    // Map i goes to column i % 4 and row i / 4: map 5 stands in column 1 of row 1, one cell to the
    // right and one cell down.
    inner.insert(4, " x=\"" + NumberText(cellWidth * (i % kSheetColumns)) + "\" y=\"" +
                        NumberText(top + cellHeight * (i / kSheetColumns)) + "\"");
    svg << inner;
  }
  std::ostringstream legend;
  // The legend starts 10 units from the left edge and is at most 600 wide, or 20 less than the
  // sheet when that is narrower.
  MapLegendSvg(legend, 10, top + cellHeight * rows + 4, std::min(totalWidth - 20, 600.0), sheet);
  svg << legend.str() << "</svg>\n";
  DrawnMap drawn;
  drawn.svg = svg.str();
  return drawn;
}

void WriteSummary(std::ostream& out, const CoverageRun& run, const std::vector<std::string>& written) {
  const CoverageGrid& grid = run.forecast.grid;
  std::vector<std::string> lines;
  for (const std::string& file : written) lines.push_back("Written: " + file);
  lines.push_back(TitleOf(run) + ", " + NumberText(grid.step) + " degree grid of " + std::to_string(grid.PointCount()) +
                  " points");
  for (const CoverageHour& hour : run.forecast.hours) {
    std::size_t open = 0;
    for (std::size_t p = 0; p < grid.PointCount(); ++p) {
      const auto b = std::size_t(run.band);
      // A point is open when it has a mode and its reliability reaches the station's required one,
      // whichever value --value shows. Grid points count alike whatever their latitude, so the
      // total is no measure of area.
      if (hour.hasMode[b][p] != 0 && hour.rel[b][p] >= run.station.reliability) ++open;
    }
    lines.push_back(HourText(hour.hour) + " UTC: open (REL at least " +
                    NumberText(std::nearbyint(run.station.reliability * 100)) + " %) to " + std::to_string(open) +
                    " points");
  }
  WriteLines(out, lines);
}

void RunCoverage(const CoverageArguments& arguments, const CalcSession& session) {
  // The options read from here down to the solar values are checked before ComputeCoverage, so a
  // mistake in them is reported before the long computation and before a file is written.
  RefuseTwoOnStandardOutput("--svg", arguments.svgPath, "--png", arguments.pngPath);
  CoverageRun run;
  run.from = ReadPlaceOnGlobe("FROM", arguments.from, session);
  run.band = FindAmateurBand(arguments.band);
  // A negative index marks an unknown band. It must stop here, as band later indexes the band
  // names and the forecast's arrays.
  if (run.band < 0) {
    throw InputError("--band: expected a band from 160m to 10m (\"20m\" or \"14\"), got \"" + arguments.band + "\"");
  }
  run.value = ReadValue(arguments.value);
  const double step = ReadStep(arguments.step);
  std::vector<float> hours;
  // --hours comes before --time, though the parser does not let both through. With neither, the
  // session's clock gives the current UTC hour without its minutes: at 14:45 the forecast is for
  // 14.
  if (!arguments.hours.empty()) {
    hours = ReadHours(arguments.hours);
  } else if (!arguments.time.empty()) {
    hours = {ReadUtcTime("--time", arguments.time)};
  } else {
    std::tm utc{};
    gmtime_r(&session.now, &utc);
    hours = {float(utc.tm_hour)};
  }
  run.day = ReadDay(arguments.date, arguments.year, session.today);
  // With a single hour --sheet has no effect: an ordinary map is drawn, at the ordinary default
  // width.
  const bool sheet = arguments.sheet && hours.size() > 1;
  const bool pictures = !arguments.svgPath.empty() || !arguments.pngPath.empty();
  const int width = arguments.width.empty() ? (sheet                 ? kSheetWidth
                                               : arguments.azimuthal ? kAzimuthalWidth
                                                                     : kWorldWidth)
                                            : ReadPixels("--width", arguments.width, kSmallestWidth, kLargestWidth);
  run.station = ReadStation(*arguments.station);
  run.flux = ChooseSolarActivity(arguments.flux, arguments.sunspots, session);

  CoverageRequest request;
  request.txLatitude = run.from.place.latitude;
  request.txLongitude = run.from.place.longitude;
  request.conditions = {run.day.year, run.day.date.month, float(run.day.date.dayOfYear), run.flux.sunspotNumber};
  request.station = run.station;
  // hardware_concurrency may return 0 when the number is not known; the computation is then given
  // one core.
  const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
  run.forecast = ComputeCoverage(request, MakeCoverageGrid(step), hours, {run.band}, cores);
  // One scale is taken from the whole forecast, so a shade means the same value on the map of each
  // hour.
  run.scale = ScaleOf(run.forecast, run.value, run.band);

  std::vector<std::string> written;
  bool toStandardOutput = false;
  if (pictures) {
    MapScene scene;
    scene.title = TitleOf(run);
    scene.home = GeoPoint{run.from.place.latitude, run.from.place.longitude};
    scene.legend = LegendOf(run.scale, run.value, TextsOf(run.value).name);
    const MapPictures shading = ChooseMapPictures(arguments.pictures, width, session, scene);
    auto write = [&](const std::string& path, const std::string& contents) {
      // The write must stand on the left of ||. The other way round, once one file had gone to
      // standard output, the next call would be skipped and its file never written.
      toStandardOutput = WriteFileWhole(path, contents, session) || toStandardOutput;
      written.push_back(path);
    };
    // One picture in all: the sheet, or the map of the only hour. The file name is then used as
    // given, without an hour added.
    if (sheet || hours.size() == 1) {
      const DrawnMap map = sheet ? DrawSheet(arguments, session, run, shading, scene, width)
                                 : DrawHour(arguments, session, run, run.forecast.hours[0], shading, scene, width);
      if (!arguments.svgPath.empty()) write(arguments.svgPath, map.svg);
      // The PNG is made from the SVG just drawn, so both files show the same map and it is drawn
      // once.
      if (!arguments.pngPath.empty()) write(arguments.pngPath, RasteriseSvg(map.svg));
    } else {
      // Several hours without --sheet: each map is drawn and written before the next, into files
      // that HourFile names by the hour.
      for (const CoverageHour& hour : run.forecast.hours) {
        const DrawnMap map = DrawHour(arguments, session, run, hour, shading, scene, width);
        if (!arguments.svgPath.empty()) write(HourFile(arguments.svgPath, hour.hour), map.svg);
        if (!arguments.pngPath.empty()) write(HourFile(arguments.pngPath, hour.hour), RasteriseSvg(map.svg));
      }
    }
  }
  // Standard output already holds a picture, and a grid or summary after it would spoil the file.
  if (toStandardOutput) return;
  switch (session.Form()) {
    case OutputForm::kCsv: WriteGridCsv(*session.out, run); break;
    case OutputForm::kJson: WriteGridJson(*session.out, run, TitleOf(run)); break;
    case OutputForm::kText: WriteSummary(*session.out, run, written); break;
  }
}

}  // namespace

void AddCoverageCommand(CLI::App& app, CalcSession& session) {
  // The parser writes into these fields and the callback reads them after this function has
  // returned, so the callback's copy of the shared pointer keeps them alive.
  auto arguments = std::make_shared<CoverageArguments>();
  // The default date is fixed when the command is added, so session.today must be set before that.
  arguments->date = DateText(session.today);
  CLI::App* command = app.add_subcommand(
      "coverage",
      "Where a band is open from FROM: the itu model's REL, SNR or MUF over a world grid, as maps or values");
  command->add_option("FROM", arguments->from, "The transmitter's LOCATION (default home)");
  command->add_option("--band", arguments->band, "The band: 160m ... 10m, or its lower edge in MHz")->required();
  CLI::Option* time = command->add_option("--time", arguments->time, "UTC time HH:MM; the current hour by default");
  // excludes makes the parser refuse --hours together with --time.
  command->add_option("--hours", arguments->hours, "Every whole UTC hour from H1 to H2 (0 ... 23), as H1-H2")
      ->excludes(time)
      ->type_name("H1-H2");
  command->add_option("--value", arguments->value, "The value shown: rel (default), snr (dB-Hz) or muf");
  // Taken as text, like the other values here; the range is checked in ReadStep, which names the
  // option in its error.
  command->add_option("--step", arguments->step, "Grid step in degrees, 0.25 ... 10 (default 2)");
  command->add_option("--flux", arguments->flux, kFluxHelp);
  command->add_option("--ssn", arguments->sunspots, kSsnHelp);
  command->add_option("--date", arguments->date, kDateHelp);
  command->add_option("--year", arguments->year, kYearHelp);
  command->add_option("--svg", arguments->svgPath, "Draw the map into this SVG file (with --hours FILE-HH.svg)")
      ->type_name("PATH");
  command
      ->add_option("--png", arguments->pngPath, "Draw the map's picture into this PNG file (with --hours FILE-HH.png)")
      ->type_name("PATH");
  command->add_option("--width", arguments->width, "Picture width in pixels, 200 ... 4096");
  command->add_flag("--azimuthal", arguments->azimuthal, "The great-circle map centred on FROM instead of the world");
  command->add_flag("--entries", arguments->entries, "Mark the database's places");
  command->add_flag("--sheet", arguments->sheet, "With --hours: one picture of small maps instead of one a hour");
  command
      ->add_option("--pictures", arguments->pictures,
                   "Folder of the day and night pictures earth.jpg and night.jpg, as map takes it")
      ->type_name("DIR");
  AddStationOptions(*command, arguments->station);
  // The session is held by reference, so it must outlive the parsing of the command line, and the
  // callback sees it as it is at that moment.
  command->callback([arguments, &session] { RunCoverage(*arguments, session); });
}
