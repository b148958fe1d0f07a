// tarvolin-calc coverage: a grid point's value is the path forecast's to that point, the map's
// terminator is map's at the same moment, the legend's scale covers the values drawn, and bad
// input gets one line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "calc/map_test_support.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// Checks the coverage command by running it in process and reading back its CSV, JSON, SVG and PNG
// output. The expected values come from sister commands run for the same date: forecast supplies
// the reliability at a point, and map supplies the terminator. Tests put the command's own options
// first and add kMoment through With, so that the runs share one date and sunspot number; the
// chart titles test brings its own dates and fluxes. Exit status is asserted before the output is
// read, because the parsing below expects a successful run's layout.
const std::vector<std::string> kMoment = {"--date", "2027-03-20", "--ssn", "104"};

// Works on its own copy of the first list, so a caller can reuse its arguments; `more` goes at the
// end. With({"coverage"}, kMoment) gives coverage --date 2027-03-20 --ssn 104.
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// Splits at each comma without regard to quotes, so it suits only output whose fields hold no
// comma. A blank line gives a row without fields, and callers that index r[0] rely on there being
// none.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // CSV rows end in CR LF
    std::vector<std::string> fields;
    std::istringstream l(line);
    for (std::string f; std::getline(l, f, ',');) fields.push_back(f);
    // getline reports no field after a closing comma: "a,b," yields a and b. The added empty field
    // keeps a blank last column in place, so that indexing by the header's position stays in
    // range.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

TEST(CalcCoverage, AGridPointHoldsTheSignalForecastToThatPoint) {
  // Boston to points of a 10 degree grid, 20 m and 40 m at 15 and 03 UTC.
  const struct {
    // `band` is what coverage takes, `bandMhz` the text of the same band in the forecast's second
    // column. `hour` keeps its leading zero for --time; the forecast comparison turns "03" into
    // "3".
    std::string band, bandMhz, hour;
    // Longitude is east positive here, as in the lon_east column.
    double lat, lonEast;
  } cases[] = {{"20m", "14", "15", 50, 10},
               {"40m", "7", "03", 50, 10},
               {"20m", "14", "03", 40, 140},
               {"20m", "14", "15", -20, -50},
               {"40m", "7", "15", 80, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.band + " " + c.hour);
    const CalcResult grid = RunCalcWith(With(
        {"--csv", "coverage", "42.36,71.06", "--band", c.band, "--time", c.hour + ":00", "--step", "10"}, kMoment));
    ASSERT_EQ(grid.status, 0) << grid.err;
    const auto rows = CsvRows(grid.out);
    ASSERT_EQ(rows[0], (std::vector<std::string>{"lat", "lon_east", "lon_west", "rel"}));
    // Matches by text, since the grid prints whole degrees without decimals: 50 and 10 look for
    // "50" and "10". The header row is searched too but can't match a number.
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const std::vector<std::string>& r) {
      return r[0] == std::to_string(int(c.lat)) && r[1] == std::to_string(int(c.lonEast));
    });
    ASSERT_NE(found, rows.end());
    EXPECT_EQ(std::stod((*found)[2]), c.lonEast == 0 ? 0 : -c.lonEast);
    // The command line takes west longitudes as positive, so 10 E becomes "50,-10" and -50 becomes
    // "-20,50".
    const std::string to = std::to_string(int(c.lat)) + "," + std::to_string(int(-c.lonEast));
    const CalcResult path =
        RunCalcWith(With({"--csv", "forecast", "42.36,71.06", to, "--model", "itu", "--signal"}, kMoment));
    ASSERT_EQ(path.status, 0) << path.err;
    const auto pathRows = CsvRows(path.out);
    const auto& header = pathRows[0];
    // The column is found by name, so the comparison does not depend on where the forecast places
    // it.
    const auto column = std::size_t(std::find(header.begin(), header.end(), "rel") - header.begin());
    bool compared = false;
    for (const auto& r : pathRows) {
      if (r[0] != std::to_string(std::stoi(c.hour)) || r[1] != c.bandMhz) continue;
      // A blank forecast value counts as 0, which the grid must then show. The tolerance is just
      // over half a hundredth, enough for a value rounded to two decimals against an unrounded
      // one.
      EXPECT_NEAR(std::stod((*found)[3]), r[column].empty() ? 0 : std::stod(r[column]), 0.0051) << to;
      compared = true;
    }
    // Without this the test would pass when no forecast row matched the hour and band.
    EXPECT_TRUE(compared);
  }
}

TEST(CalcCoverage, TheTerminatorIsTheMapsAtTheSameMoment) {
  TempDirectory directory;
  const std::string none = directory.Path("no-pictures");
  // Neither this run nor the coverage runs set a width, and the path strings compared below agree
  // only if both pictures have the same size.
  const CalcResult map = RunCalcWith(
      {"map", "--date", "2027-03-20", "--time", "15:00", "--svg", directory.Path("map.svg"), "--pictures", none});
  ASSERT_EQ(map.status, 0) << map.err;
  for (const std::string kind : {"world", "azimuthal"}) {
    std::vector<std::string> arguments = {"coverage",   "42.36,71.06", "--band", "20m",   "--time",
                                          "15:00",      "--step",      "5",      "--svg", directory.Path(kind + ".svg"),
                                          "--pictures", none};
    // kMoment follows directly, so the option is given without a centre.
    if (kind == "azimuthal") arguments.push_back("--azimuthal");
    const CalcResult coverage = RunCalcWith(With(arguments, kMoment));
    ASSERT_EQ(coverage.status, 0) << coverage.err;
    const SvgDocument drawn = ParseSvgDocument(directory.Read(kind + ".svg"));
    ASSERT_TRUE(drawn.wellFormed);
    ASSERT_NE(drawn.ById("home"), nullptr);
    EXPECT_NE(drawn.ById("terminator")->attributes.at("d"), "");
    // The plain map is a world map, so its coordinates can be compared only with the other world
    // map. For the azimuthal form the test asks just for a terminator that isn't empty.
    if (kind == "world") {
      const SvgDocument plain = ParseSvgDocument(directory.Read("map.svg"));
      EXPECT_EQ(drawn.ById("terminator")->attributes.at("d"), plain.ById("terminator")->attributes.at("d"));
      EXPECT_EQ(drawn.ById("subsolar")->attributes.at("cx"), plain.ById("subsolar")->attributes.at("cx"));
    }
    EXPECT_NE(drawn.ById("legend"), nullptr);
  }
}

TEST(CalcCoverage, TheLegendsScaleCoversTheValuesDrawn) {
  for (const std::string value : {"rel", "snr", "muf"}) {
    SCOPED_TRACE(value);
    const CalcResult run = RunCalcWith(
        With({"--json", "coverage", "42.36,71.06", "--band", "80m", "--hours", "2-3", "--value", value, "--step", "6"},
             kMoment));
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json document = nlohmann::json::parse(run.out);
    // One scale serves the whole document, so the points of both hours are held against the same
    // two limits.
    const double low = document["scale"]["low"], high = document["scale"]["high"];
    // An open first step takes every SNR under it; the span above it is the SNR's own.
    const bool openBelow = document["scale"]["openBelow"];
    EXPECT_EQ(openBelow, value == "snr");  // 80 m by day lies hundreds of dB under 80 m by night
    // The JSON names the SNR column with its unit; the other two columns carry the option's own
    // word.
    const std::string column = value == "snr" ? "snr_dbhz" : value;
    ASSERT_EQ(document["hours"].size(), 2u);
    int values = 0;
    for (const auto& hour : document["hours"]) {
      for (const auto& point : hour["points"]) {
        // Points without a value are null and have no place on the scale. The count after the
        // loops makes sure that enough real values were compared.
        if (point[column].is_null()) continue;
        const double v = point[column];
        if (!openBelow) {
          EXPECT_GE(v, low - 0.05);
        }
        EXPECT_LE(v, high + 0.05);
        ++values;
      }
    }
    EXPECT_GT(values, 100);
    if (value == "rel") {
      EXPECT_EQ(high, 1);
    }
    // With an open first step, low no longer bounds the data, so the span is limited instead: 60
    // plus one step, which for a step of 10 would be 70.
    if (openBelow) {
      EXPECT_LE(high - low, 60 + double(document["scale"]["step"]));
    }
  }
}

TEST(CalcCoverage, HoursGiveOneFileEachOrOneSheet) {
  TempDirectory directory;
  const std::string none = directory.Path("no-pictures");
  const CalcResult hours = RunCalcWith(With({"coverage", "42.36,71.06", "--band", "20m", "--hours", "10-12", "--step",
                                             "10", "--png", directory.Path("c.png"), "--pictures", none},
                                            kMoment));
  ASSERT_EQ(hours.status, 0) << hours.err;
  // The hour is put before the extension: c.png with 10-12 becomes c-10.png, c-11.png and
  // c-12.png, both ends included.
  for (const std::string h : {"10", "11", "12"}) {
    RgbImage picture;
    EXPECT_TRUE(DecodePngPicture(directory.Read("c-" + h + ".png"), picture)) << h;
  }
  const CalcResult sheet = RunCalcWith(With({"coverage", "42.36,71.06", "--band", "20m", "--hours", "10-12", "--step",
                                             "10", "--sheet", "--svg", directory.Path("s.svg"), "--pictures", none},
                                            kMoment));
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  const SvgDocument document = ParseSvgDocument(directory.Read("s.svg"));
  ASSERT_TRUE(document.wellFormed);
  // The sheet repeats the id once per hour, so the elements are counted instead of looked up with
  // ById. The count("id") test comes first because at() throws on an element without an id.
  EXPECT_EQ(std::count_if(
                document.elements.begin(), document.elements.end(),
                [](const SvgElement& e) { return e.attributes.count("id") && e.attributes.at("id") == "terminator"; }),
            3);
}

TEST(CalcCoverage, BadInputGetsOneLine) {
  TempDirectory directory;
  const struct {
    std::vector<std::string> arguments;
    // 2 for arguments that are refused, 1 for a valid request whose output file can't be written,
    // here because its folder doesn't exist.
    int status;
    std::string named;
  } cases[] = {
      {{"--band", "20m", "--step", "0.2"}, 2, "--step: expected degrees from 0.25 to 10"},
      {{"--band", "20m", "--step", "11"}, 2, "--step: expected degrees"},
      {{"--band", "21m"}, 2, "--band: expected a band from 160m to 10m"},
      {{"--band", "6m"}, 2, "--band: expected a band"},
      {{"--band", "20m", "--value", "luf"}, 2, "--value: expected rel, snr or muf"},
      {{"--band", "20m", "--hours", "20-24"}, 2, "--hours: expected whole UTC hours"},
      {{"--band", "20m", "--hours", "12-3"}, 2, "--hours: expected whole UTC hours"},
      {{"--band", "20m", "--time", "25:00"}, 2, "--time: expected a UTC time"},
      {{"--band", "20m", "--power", "0"}, 2, "--power"},
      {{"--band", "20m", "--step", "10", "--svg", directory.Path("none/c.svg")}, 1, "c.svg"},
  };
  for (const auto& c : cases) {
    const CalcResult run = RunCalcWith(With(With({"coverage", "42.36,71.06"}, c.arguments), kMoment));
    EXPECT_EQ(run.status, c.status) << c.named;
    // Exactly one newline means that the message ends its line and no usage text follows it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
  }
}

}  // namespace

namespace {

// The title of an SVG chart: its first text at font size 15.
std::string ChartTitle(const std::string& document) {
  const SvgDocument svg = ParseSvgDocument(document);
  for (const SvgElement& e : svg.elements) {
    // The size is compared as text, so a title written with "15.0" would not be found; the empty
    // result then fails the comparison.
    if (e.name == "text" && e.attributes.count("font-size") && e.attributes.at("font-size") == "15") return e.text;
  }
  return "";
}

// The cases share f.svg, each run replacing the last one's chart. The coverage case has to stay at
// the end, because the check after the loop reads the file it leaves.
TEST(CalcCharts, TitlesNameTheEndsTheDateAndTheModel) {
  TempDirectory directory;
  const struct {
    std::vector<std::string> arguments;
    std::string title;
  } cases[] = {
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--model", "itu", "--date", "2023-03-16", "--svg",
        directory.Path("f.svg")},
       "Short path MUF and FOT from 34.00 N., 118.00 W. to 51.50 N., .10 W., Mar 16, 2023, flux 150, model itu"},
      {{"radial", "34,118", "--flux", "150", "--date", "2023-03-16", "--hour", "15", "--hops", "2", "--svg",
        directory.Path("f.svg")},
       "2 Hop Radial MUF for 15:00 UTC on Mar 16, 2023 from 34.00 N., 118.00 W., model classic"},
      {{"coverage", "34,118", "--band", "15m", "--date", "2023-03-16", "--time", "15:00", "--flux", "150", "--step",
        "10", "--svg", directory.Path("f.svg"), "--pictures", directory.Path("none")},
       "REL on 15 m from 34.00 N., 118.00 W., model itu"},
  };
  for (const auto& c : cases) {
    const CalcResult run = RunCalcWith(c.arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ChartTitle(directory.Read("f.svg")), c.title);
  }
  // The maps give the date and the hour on the line under the title.
  EXPECT_NE(directory.Read("f.svg").find("Mar 16, 2023 at 15:00 UTC"), std::string::npos);
}

}  // namespace
