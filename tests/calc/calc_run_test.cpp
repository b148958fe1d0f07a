// tarvolin-calc's commands called in the test process.
#include <expat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "geo/angles.h"
#include "numtext/number_text.h"
#include "propagation/path_forecast.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// Runs the calculator's commands inside the test process through RunCalcWith and checks the exit
// status, the standard output and the error text that come back. Text and CSV are split by Lines
// and compared by row number, JSON is parsed and compared by key, and charts are read back from
// disk, several of them through ParseSvg. Input and output files live in a TempDirectory that
// belongs to the one test. Several forecast tests copy the constant kWorkedForecast and append
// options to the copy, so the order in which options are pushed and popped decides what the next
// run is given.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline cuts at '\n' alone, so a CSV row keeps its '\r', which the CSV expectations spell out.
  // A newline at the end of the text adds no empty last element, so a size counts the lines really
  // printed.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Longitudes without a sign or suffix are west, so this is 34 N 118 W to 51.5 N 0.1 W. Many
// figures below depend on these exact values: flux 150 gives sunspot number 104, and 16 March is
// day 31 + 28 + 16 = 75. The date comes last with its value, so a further option can simply be
// appended.
const std::vector<std::string> kWorkedForecast = {"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "03-16"};

TEST(CalcBearing, WorkedPathsInTextAndCsv) {
  const CalcResult text = RunCalcWith({"bearing", "40,75", "51.5,.1"});
  EXPECT_EQ(text.status, 0) << text.err;
  // The two ways round must add up to one circle: 51 + 180 = 231 degrees, and 3,534 + 21,339 =
  // 24,873 miles. The CSV path below closes to the same 24,873 with 4845 + 20028, and its bearings
  // are 301 and 301 - 180 = 121.
  EXPECT_EQ(text.out,
            "From: 40.00 N., 75.00 W.\nTo: 51.50 N., .10 W.\nS/P Bearing =  51 Degrees\n"
            "S/P Distance =  3,534 Statute Miles\nL/P Bearing =  231 Degrees\nL/P Distance = 21,339 Statute Miles\n");
  // The CSV gives each longitude twice, first west-positive as typed and then with the sign turned
  // for east-positive readers: 122.6 becomes -122.6, and -139.7 becomes 139.7. Its numbers carry
  // no thousands separator, since a comma would split the field.
  const CalcResult csv = RunCalcWith({"bearing", "45.5,122.6", "35.7,-139.7", "--csv"});
  EXPECT_EQ(csv.out,
            "from_latitude,from_longitude,from_longitude_east,to_latitude,to_longitude,to_longitude_east,short_bearing,"
            "short_miles,long_bearing,long_miles\r\n45.5,122.6,-122.6,35.7,-139.7,139.7,301,4845,121,20028\r\n");
}

TEST(CalcLocations, EveryFormNamesTheSamePlace) {
  TempDirectory directory;
  directory.Write("Dx.dat", SmallPrefixFile());
  const std::string db = directory.Path("Dx.dat");
  // Sydney by signed degrees (east and south negative), by suffixes, and from the database.
  const std::vector<std::string> bySignedDegrees = Lines(RunCalcWith({"bearing", "40,75", "-33.9,-151.2"}).out);
  ASSERT_EQ(bySignedDegrees.size(), 6u);
  EXPECT_EQ(bySignedDegrees[1], "To: 33.90 S., 151.20 E.");
  for (const std::string sydney : {"33.9S,151.2E", "33.9s,151.2e", "@VK", "@vk"}) {
    const CalcResult result = RunCalcWith({"--db", db, "bearing", "40,75", sydney});
    ASSERT_EQ(result.status, 0) << sydney << ": " << result.err;
    std::vector<std::string> lines = Lines(result.out);
    EXPECT_EQ(lines[1], sydney[0] == '@' ? "To: Australia (VK)" : bySignedDegrees[1]) << sydney;
    lines[1] = bySignedDegrees[1];
    EXPECT_EQ(lines, bySignedDegrees) << sydney;
  }
  // A negative coordinate first, as a positional argument.
  EXPECT_EQ(Lines(RunCalcWith({"bearing", "-33.9,-151.2", "40.5N,75W"}).out)[0], "From: 33.90 S., 151.20 E.");
  // Grid squares give their centres.
  EXPECT_EQ(RunCalcWith({"grid", "FN20"}).out, "FN20 is centered at 40.50 N., 75.00 W.\n");
  // Two more letters narrow the square to 5 minutes of longitude by 2.5 of latitude. FN20 begins
  // at 76 W, 40 N; M is the thirteenth column, so it starts 12 x 5 minutes = 1 degree further east
  // at 75 W. Half a cell on gives 74.96 W and 40.02 N.
  EXPECT_EQ(RunCalcWith({"grid", "fn20ma"}).out, "FN20MA is centered at 40.02 N., 74.96 W.\n");
  // The point lies exactly on the south-west corner of MA, so this also fixes that a cell owns its
  // southern and western edges. A small rounding error downwards would name a neighbouring cell.
  EXPECT_EQ(RunCalcWith({"grid", "40,75", "--six"}).out, "40.00 N., 75.00 W. is in Grid FN20MA\n");
  EXPECT_EQ(RunCalcWith({"grid", "-33.9,-151.2"}).out, "33.90 S., 151.20 E. is in Grid QF56\n");
  EXPECT_EQ(RunCalcWith({"--db", db, "grid", "@W6"}).out, "34.00 N., 118.00 W. is in Grid DM14\n");
}

TEST(CalcSun, MonthOfDayLines) {
  const CalcResult result = RunCalcWith({"sun", "40,75", "--month", "6"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // Four heading lines come before the days, so day d stands at index 3 + d: 1 June at 4, 21 June
  // at 24, and 31 December at 34 further down.
  ASSERT_EQ(lines.size(), 4u + 30u);
  EXPECT_EQ(lines[0], "Jun Sunrise Table for 40.00 N., 75.00 W.");
  EXPECT_EQ(lines[4], "Jun  1    09:38:57      00:16:10");
  EXPECT_EQ(lines[24], "Jun 21    09:36:31      00:26:27");
  // A pole has the day or night of its hemisphere's season.
  EXPECT_EQ(Lines(RunCalcWith({"sun", "90,0", "--month", "6"}).out).at(4), "Jun  1    24 Hr. Daylight");
  EXPECT_EQ(Lines(RunCalcWith({"sun", "90N,0", "--month", "12"}).out).at(34), "Dec 31    24 Hr. Darkness");
  EXPECT_EQ(Lines(RunCalcWith({"forecast", "90,0", "40,75", "--flux", "100", "--date", "06-21"}).out).at(3),
            "24 Hour Daylight at this Latitude");
  EXPECT_EQ(Lines(RunCalcWith({"forecast", "90,0", "40,75", "--flux", "100", "--date", "12-21"}).out).at(3),
            "24 Hour Darkness at this Latitude");
  // --year decides February's length.
  EXPECT_EQ(Lines(RunCalcWith({"sun", "40,75", "--month", "2", "--year", "2024"}).out).size(), 4u + 29u);
  // With no --year, February is expected to have 28 days.
  EXPECT_EQ(Lines(RunCalcWith({"sun", "40,75", "--month", "2"}).out).size(), 4u + 28u);
}

TEST(CalcForecast, WorkedPathInJson) {
  std::vector<std::string> arguments = kWorkedForecast;
  arguments.push_back("--json");
  const CalcResult result = RunCalcWith(arguments);
  ASSERT_EQ(result.status, 0) << result.err;
  const nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["hopCount"], 3);
  EXPECT_EQ(json["sunspotNumber"], 104);
  EXPECT_EQ(json["date"]["dayOfYear"], 75);
  const struct {
    int hour;
    double muf, fot;
    const char* mufText;
  } expected[] = {
      {0, 11.4, 8.8, " 11.4"}, {7, 8.7, 6.6, "  8.7"}, {15, 29.9, 23.3, " 29.9"}, {19, 18.7, 14.8, " 18.7"}};
  // The expected figures are rounded to one decimal, so the tolerance of 0.05 accepts the values
  // that round to them. mufText is compared exactly and includes its padding to five characters:
  // 8.7 must be "  8.7", with two spaces. The hours array is indexed by the hour itself.
  for (const auto& e : expected) {
    const nlohmann::json& hour = json["hours"][e.hour];
    EXPECT_NEAR(hour["muf"].get<double>(), e.muf, 0.05) << e.hour;
    EXPECT_NEAR(hour["fot"].get<double>(), e.fot, 0.05) << e.hour;
    EXPECT_EQ(hour["mufText"], e.mufText);
  }
  EXPECT_EQ(json["lines"][0], "Date is Mar 16         Solar Flux is 150         Sunspot Number is 104");
}

// --flux counts by its whole part, as the flux entry of the screens does.
TEST(CalcForecast, AFluxWithAFractionIsItsWholePart) {
  // The two values separate cutting from other treatments. 350.5 lies above the limit of 350
  // unless the fraction is dropped before the range is checked, and 65.9 would become 66 if it
  // were rounded instead of cut to 65.
  for (const char* flux : {"350.5", "65.9"}) {
    const std::string whole = std::string(flux).substr(0, std::string(flux).find('.'));
    const CalcResult typed =
        RunCalcWith({"forecast", "34,118", "51.5,.1", "--flux", flux, "--date", "03-16", "--json"});
    const CalcResult plain =
        RunCalcWith({"forecast", "34,118", "51.5,.1", "--flux", whole, "--date", "03-16", "--json"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    ASSERT_EQ(plain.status, 0) << plain.err;
    const nlohmann::json a = nlohmann::json::parse(typed.out);
    const nlohmann::json b = nlohmann::json::parse(plain.out);
    EXPECT_EQ(a["sunspotNumber"], b["sunspotNumber"]) << flux;
    EXPECT_EQ(a["hours"], b["hours"]) << flux;
  }
}

TEST(CalcForecast, BandsBelowEachHoursFot) {
  std::vector<std::string> arguments = kWorkedForecast;
  // --csv must be the last element: it is popped further down to get the text report and then
  // replaced by --json, while --bands stays in place for all three runs.
  arguments.insert(arguments.end(), {"--bands", "--csv"});
  const CalcResult result = RunCalcWith(arguments);
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // One header and 24 hours, so hour h is row 1 + h.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "hour,muf,fot,muf_text,fot_text,model,bands,band_names\r");
  // The bands by frequency and by name, the last two fields of each row.
  const auto lastTwo = [&lines](std::size_t row) {
    const std::string& line = lines[row];
    // The inner rfind finds the last comma and the outer one searches leftwards from just before
    // it, giving the comma in front of the last two fields. This works because the lists inside
    // those fields are separated by spaces and semicolons, not commas. A row ending ",classic,3.5
    // 1.8,80 m;160 m\r" yields "3.5 1.8,80 m;160 m\r".
    return line.substr(line.rfind(',', line.rfind(',') - 1) + 1);
  };
  // Bands run from the highest one under the FOT down to 1.8 MHz. At 07:00 the FOT of 6.6 shuts
  // out 7 MHz, so the list starts at 3.5; at 19:00 the FOT of 14.8 still admits 14.
  EXPECT_EQ(lastTwo(1 + 7), "3.5 1.8,80 m;160 m\r");                                                // FOT 6.6
  EXPECT_EQ(lastTwo(1 + 15), "21 18.068 14 10.1 7 3.5 1.8,15 m;17 m;20 m;30 m;40 m;80 m;160 m\r");  // FOT 23.3
  EXPECT_EQ(lastTwo(1 + 19), "14 10.1 7 3.5 1.8,20 m;30 m;40 m;80 m;160 m\r");                      // FOT 14.8
  EXPECT_NE(lines[1].find(",classic,"), std::string::npos) << lines[1];
  // In text the bands follow the report, one hour per line, each by name and frequency.
  arguments.pop_back();
  const std::string text = RunCalcWith(arguments).out;
  // The newlines at both ends pin the whole line, so an additional band before or after the
  // expected ones would fail the search.
  EXPECT_NE(text.find("\n    19:00  20 m 14 MHz, 30 m 10.1 MHz, 40 m 7 MHz, 80 m 3.5 MHz, 160 m 1.8 MHz\n"),
            std::string::npos)
      << text;
  // In JSON as numbers and as names.
  arguments.push_back("--json");
  const nlohmann::json json = nlohmann::json::parse(RunCalcWith(arguments).out);
  // The JSON library compares numbers by value across its integer and floating types, so 14
  // matches whether the program writes 14 or 14.0.
  EXPECT_EQ(json["hours"][19]["bands"], nlohmann::json({14, 10.1, 7, 3.5, 1.8}));
  EXPECT_EQ(json["hours"][19]["bandNames"], nlohmann::json({"20 m", "30 m", "40 m", "80 m", "160 m"}));
}

TEST(CalcForecast, LongPathUsesTheOtherWayRound) {
  std::vector<std::string> arguments = kWorkedForecast;
  arguments.push_back("--long");
  const std::vector<std::string> lines = Lines(RunCalcWith(arguments).out);
  // Taken from the 24,873-mile circle, 19,436 leaves about 5,437 miles for the short way, and
  // heading 214 is 34 turned by 180 degrees. The longer way also needs more hops: 8 of about 2,429
  // miles, against 3 on the short path.
  EXPECT_EQ(lines[6], "Distance = 19,436 Statute Miles" + std::string(16, ' ') + "Beam Heading = 214 Degrees");
  EXPECT_EQ(lines[lines.size() - 2], "Hop Length is 2429 Miles" + std::string(23, ' ') + "Path Length is 8 hops");
}

TEST(CalcRadial, TableOfThirtySixBearings) {
  const CalcResult result =
      RunCalcWith({"radial", "34,118", "--flux", "150", "--date", "03-16", "--hour", "9", "--hops", "2.5"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // Eight heading lines, twelve rows and two closing lines; thirty-six bearings in twelve rows
  // makes three to a row.
  ASSERT_EQ(lines.size(), 8u + 12u + 2u);
  EXPECT_EQ(lines[0], " 2.5 Hop Radial MUF for 9:00 UTC on Mar 16");
  EXPECT_EQ(lines.back(), "Model: classic (the program's own formulas)");
  // The path length is the hop length times the fractional hop count: 2.5 x 2486 = 6215.
  EXPECT_EQ(lines[2], "Hop Length =  2486 Miles       Path Length =  6215 Miles");
  // Row 8 is the first of the table, and its first bearing, 0, stands in the three columns from 8.
  EXPECT_EQ(lines[8].substr(8, 3), " 0 ");
}

TEST(CalcGrayLine, EntriesOfTheDatabaseOnTheGrayLine) {
  TempDirectory directory;
  directory.Write("Dx.dat", SmallPrefixFile());
  const std::string db = directory.Path("Dx.dat");
  // Toronto rises about 18 minutes after 40 N 75 W; "W" shares the place's times and is left out.
  const CalcResult text = RunCalcWith({"--db", db, "grayline", "40,75", "--date", "03-21"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = Lines(text.out);
  // The five lines above the table leave room for a single entry, so the size alone shows that
  // nothing but Toronto was listed.
  ASSERT_EQ(lines.size(), 6u) << text.out;
  EXPECT_EQ(lines[0], " Sunrise Gray Line Table for 40.00 N., 75.00 W.");
  EXPECT_EQ(lines[1].substr(0, 27), "Local Sunrise on Mar 21 is ");
  // The first 14 characters of the row are skipped; from there on the column widths are checked
  // exactly, trailing text included.
  EXPECT_EQ(lines[5].substr(14),
            std::string(12, ' ') + "VE  " + std::string(5, ' ') + "Canada" + std::string(22, ' ') + "N. America");

  const CalcResult json = RunCalcWith({"--db", db, "grayline", "40,75", "--date", "03-21", "--sunset", "--json"});
  const nlohmann::json document = nlohmann::json::parse(json.out);
  ASSERT_EQ(document["entries"].size(), 1u);
  EXPECT_EQ(document["entries"][0]["prefix"], "VE");
  EXPECT_EQ(document["entries"][0]["event"], "sunset");
  EXPECT_LT(document["entries"][0]["time"].get<double>() - document["placeTime"].get<double>(), 0.5);
  EXPECT_EQ(document["lines"][0], " Sunset Gray Line Table for 40.00 N., 75.00 W.");
}

// A country name in code page 437 (not UTF-8) once stopped the program while the JSON was written.
TEST(CalcImportCty, WritesTheDatabaseItReadsBack) {
  TempDirectory directory;
  directory.Write("cty.dat",
                  "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n    G,M;\n"
                  "Japan:                    25:  45:  AS:   35.68:  -139.77:    -9.0:  JA:\n    JA,JE;\n");
  // The country file to read comes first and the database to write second. The later --db run
  // opens what this run wrote, so the test covers the round trip and not just the message.
  const CalcResult result = RunCalcWith({"import-cty", directory.Path("cty.dat"), directory.Path("Dx.dat")});
  ASSERT_EQ(result.status, 0) << result.err;
  // Entries are counted per country, not per prefix: the two records list G, M, JA and JE but make
  // 2 entries. The longitude -139.77 in the country file is east, and must still be so after being
  // read back.
  EXPECT_EQ(result.out, directory.Path("Dx.dat") + ": 2 entries\n");
  EXPECT_EQ(Lines(RunCalcWith({"--db", directory.Path("Dx.dat"), "grid", "@JA"}).out)[0],
            "35.68 N., 139.77 E. is in Grid PM95");
}

// Counts the elements of a document expat parses, and whether it is well-formed.
struct SvgCheck {
  bool wellFormed = false;
  // Name of the first element opened; stays empty when the parser meets none.
  std::string root;
  int paths = 0;
};

// Expat calls the handler during XML_Parse, on the same thread, so the local check may be handed
// over by address and is complete when the call returns. After a syntax error, root and paths keep
// what was counted up to that point, so a caller must look at wellFormed too.
SvgCheck ParseSvg(const std::string& text) {
  SvgCheck check;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &check);
  // Expat takes a plain function pointer, to which a lambda converts only if it captures nothing.
  // The result therefore travels through the user data pointer.
  XML_SetStartElementHandler(parser, [](void* data, const XML_Char* name, const XML_Char**) {
    auto* c = static_cast<SvgCheck*>(data);
    if (c->root.empty()) c->root = name;
    if (std::string(name) == "path") ++c->paths;
  });
  // The final 1 marks this as the last piece of the document. Without it expat would wait for
  // more, and an element left open at the end would not be reported as an error.
  check.wellFormed = XML_Parse(parser, text.data(), int(text.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return check;
}

TEST(CalcCharts, ForecastAndRadialChartsAreWellFormedSvg) {
  TempDirectory directory;
  std::vector<std::string> forecast = kWorkedForecast;
  forecast.insert(forecast.end(), {"--svg", directory.Path("forecast.svg")});
  ASSERT_EQ(RunCalcWith(forecast).status, 0);
  const SvgCheck chart = ParseSvg(directory.Read("forecast.svg"));
  EXPECT_TRUE(chart.wellFormed);
  EXPECT_EQ(chart.root, "svg");
  EXPECT_EQ(chart.paths, 2);  // MUF and FOT
  EXPECT_NE(directory.Read("forecast.svg").find(">20 m</text>"), std::string::npos);
  EXPECT_NE(directory.Read("forecast.svg").find(">UTC hour</text>"), std::string::npos);

  ASSERT_EQ(RunCalcWith({"radial", "34,118", "--flux", "150", "--date", "03-16", "--hour", "9", "--hops", "2", "--svg",
                         directory.Path("radial.svg")})
                .status,
            0);
  const SvgCheck polar = ParseSvg(directory.Read("radial.svg"));
  EXPECT_TRUE(polar.wellFormed);
  EXPECT_EQ(polar.root, "svg");
  EXPECT_EQ(polar.paths, 2);
  // Here </svg> arrives while path is still open. If ParseSvg accepted this, the wellFormed checks
  // above would prove nothing.
  EXPECT_FALSE(ParseSvg("<svg><path></svg>").wellFormed) << "the check itself tells a broken document";
}

// The second model through every output: the same figures as the core computes, the model
// named in text, CSV, JSON and both charts; --ssn as the solar activity.
TEST(CalcModels, TheItuModelIsNamedInEveryOutputAndGivesTheCoresFigures) {
  TempDirectory directory;
  std::vector<std::string> arguments = {"forecast", "34,118", "51.5,.1", "--ssn",   "104", "--date",
                                        "03-16",    "--year", "2023",    "--model", "itu"};
  const std::vector<std::string> text = Lines(RunCalcWith(arguments).out);
  // The flux of S = 104 by F = 63.75 + 0.728 S + 0.00089 S² is 149.1.
  EXPECT_EQ(text[0], "Date is Mar 16         Solar Flux is 149         Sunspot Number is 104");
  EXPECT_EQ(text.back(), "Model: itu (CCIR maps, ITU-R basic MUF)");
  // The direct call must repeat what the command derives from its arguments: 3 hops, day 75 of
  // 2023 and sunspot number 104, with angles in radians and west longitudes positive. Changing the
  // arguments above without changing these makes the comparisons fail.
  const PathForecast core = ComputePathForecast({ForecastModel::itu, 2023}, DegToRad(34), DegToRad(118),
                                                DegToRad(51.5f), DegToRad(.1f), false, 3, 75, 104, HighFotTable);
  EXPECT_EQ(text[10].substr(0, 23),
            "    00:00  " + PatternNumber("###.#", core.muf[0]) + "  " + PatternNumber("###.#", core.fot[0]));

  arguments.push_back("--json");
  const nlohmann::json json = nlohmann::json::parse(RunCalcWith(arguments).out);
  EXPECT_EQ(json["model"], "itu");
  EXPECT_EQ(json["sunspotNumber"], 104);
  // EXPECT_FLOAT_EQ allows a difference of 4 units in the last place, so the JSON must carry the
  // full precision of the float and not the one-decimal figure of the text report.
  for (std::size_t hour : {0u, 15u}) EXPECT_FLOAT_EQ(json["hours"][hour]["muf"].get<float>(), core.muf[hour]);
  // Overwriting the last element swaps the output format, so the run is never asked for JSON and
  // CSV together. The same is done for --svg, which then needs its file name pushed after it.
  arguments.back() = "--csv";
  EXPECT_NE(Lines(RunCalcWith(arguments).out)[1].find(",itu"), std::string::npos);

  arguments.back() = "--svg";
  arguments.push_back(directory.Path("itu.svg"));
  ASSERT_EQ(RunCalcWith(arguments).status, 0);
  EXPECT_NE(directory.Read("itu.svg").find("flux 149, model itu</text>"), std::string::npos);
  ASSERT_EQ(RunCalcWith({"radial", "34,118", "--flux", "150", "--hops", "2", "--model", "itu", "--svg",
                         directory.Path("radial.svg")})
                .status,
            0);
  EXPECT_NE(directory.Read("radial.svg").find(", model itu</text>"), std::string::npos);
  // No date or hour is given, so both are left to the program's defaults. The test looks at
  // nothing but the model, which --model alone decides and which is classic when that option is
  // absent.
  const nlohmann::json radial =
      nlohmann::json::parse(RunCalcWith({"radial", "34,118", "--flux", "150", "--hops", "2", "--json"}).out);
  EXPECT_EQ(radial["model"], "classic");
}

TEST(CalcCharts, AChartThatCannotBeWrittenFailsAndLeavesNothing) {
  TempDirectory directory;
  std::vector<std::string> arguments = kWorkedForecast;
  // The directory exists but its subfolder does not, and the program is expected to fail instead
  // of creating it. The status is 1, which sets a file that cannot be written apart from the 2
  // given for bad arguments.
  arguments.insert(arguments.end(), {"--svg", directory.Path("missing-folder/chart.svg")});
  const CalcResult result = RunCalcWith(arguments);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("chart.svg"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "") << "no report after a failed chart";
}

TEST(CalcErrors, BadInputGetsOneLineNamingTheArgumentAndStatusTwo) {
  TempDirectory directory;
  directory.Write("Dx.dat", SmallPrefixFile());
  // A file that opens but holds no country, as opposed to none.dat, which does not exist. The two
  // reach different messages under the same CTY.DAT name.
  directory.Write("empty.txt", "");
  const std::string db = directory.Path("Dx.dat");
  // named is a fragment searched for in the error text, so a case fixes as much of the message as
  // it needs, sometimes just the option's name. Many numeric cases sit right outside a limit: flux
  // 64 and 351 around 65 ... 350, hour 24, hops 0.9, month 13. Others are well formed but
  // contradictory, such as -40S with both a sign and a suffix, or the same place given twice.
  const struct {
    std::vector<std::string> arguments;
    std::string named;
  } cases[] = {
      {{"bearing", "91,75", "40,75"}, "FROM: expected LAT,LON"},
      {{"bearing", "40,75", "40N,181W"}, "TO: expected LAT,LON"},
      {{"bearing", "40,75", "-40S,75"}, "TO: expected LAT,LON"},
      {{"bearing", "40,75", "0." + std::string(39, '0') + "1,75"}, "TO: expected LAT,LON"},  // a subnormal
      {{"bearing", "40,75", "ZZ99"}, "TO: expected LAT,LON, a 4- or 6-character grid square, @PREFIX, :CALL or home"},
      {{"bearing", "40,75", "40,75"}, "TO: expected a place other than FROM"},
      {{"--db", db, "bearing", "40,75", "@XX"}, "TO: no prefix \"XX\""},
      {{"--db", directory.Path("none.dat"), "bearing", "40,75", "@W"}, "--db: "},
      {{"bearing", "40,75"}, "TO"},
      {{"sun", "40,75", "--month", "13"}, "--month: expected a month 1 ... 12, got \"13\""},
      {{"sun", "40,75", "--month", "6", "--year", "abc"}, "--year: expected a year"},
      {{"forecast", "34,118", "51.5,.1", "--flux", "64", "--date", "03-16"},
       "--flux: expected a solar flux 65 ... 350"},
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "02-29"}, "--date: expected a date MM-DD"},
      {{"forecast", "34,118", "51.5,.1", "--date", "03-16"}, "--flux, --ssn: expected one of the two, got neither"},
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--ssn", "100"},
       "--flux, --ssn: expected one of the two, got both"},
      {{"forecast", "34,118", "51.5,.1", "--ssn", "-1"}, "--ssn: expected a sunspot number 0 ... 300, got \"-1\""},
      {{"forecast", "34,118", "51.5,.1", "--ssn", "300.5", "--model", "itu"},
       "--ssn: expected a sunspot number 0 ... 300"},
      {{"radial", "34,118", "--ssn", "ten", "--hops", "2"}, "--ssn: expected a sunspot number 0 ... 300, got \"ten\""},
      {{"radial", "34,118", "--flux", "351", "--hops", "2", "--model", "itu"},
       "--flux: expected a solar flux 65 ... 350"},
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--model", "voacap"},
       "--model: expected classic or itu, got \"voacap\""},
      {{"radial", "34,118", "--flux", "150", "--hops", "2", "--model", ""}, "--model: expected classic or itu"},
      {{"radial", "34,118", "--flux", "150", "--date", "03-16", "--hour", "24", "--hops", "2"}, "--hour: expected"},
      {{"radial", "34,118", "--flux", "150", "--date", "03-16", "--hour", "9", "--hops", "0.9"}, "--hops: expected"},
      {{"--db", directory.Path("none.dat"), "grayline", "40,75", "--date", "03-21"}, "--db: "},
      // ISO dates that do not exist, and an ISO date beside a --year.
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "2025-02-30"},
       "--date: expected a date MM-DD or YYYY-MM-DD of the year, got \"2025-02-30\""},
      {{"radial", "34,118", "--flux", "150", "--hops", "2", "--date", "2023-02-29"}, "--date: expected a date"},
      {{"--db", db, "grayline", "40,75", "--date", "2025-13-01"}, "--date: expected a date"},
      {{"--db", db, "grayline", "40,75", "--date", "25-03-20"}, "--date: expected a date MM-DD or YYYY-MM-DD (year"},
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "2025-03-20", "--year", "2024"},
       "--year: not with --date \"2025-03-20\", which names its year"},
      {{"--db", db, "grayline", "40,75", "--year", "2024", "--date", "2025-03-20"}, "--year: not with --date"},
      {{"map", "--date", "2025-03-20", "--year", "2025", "--svg", directory.Path("map.svg")},
       "--year: not with --date"},
      {{"radial", "34,118", "--flux", "150", "--hops", "2", "--time", "24:00"}, "--time: expected a UTC time HH:MM"},
      {{"radial", "34,118", "--flux", "150", "--hops", "2", "--time", "10:00", "--hour", "10"}, "--time"},
      {{"import-cty", directory.Path("none.dat"), directory.Path("out.dat")}, "CTY.DAT: "},
      {{"import-cty", directory.Path("empty.txt"), directory.Path("out.dat")}, "CTY.DAT: expected a country file"},
      {{"--db", "", "bearing", "40,75", "@W"}, "--db: expected a file, got \"\""},
      {{"--dir", "", "bearing", "40,75", "@W"}, "--dir: expected a directory, got \"\""},
      {{"--dir", directory.Path(""), "grid", "@XX"}, "LOCATION: no prefix \"XX\""},
      {{"frobnicate"}, "unknown subcommand \"frobnicate\""},
      {{"--json", "frobnicate", "40,75"}, "unknown subcommand \"frobnicate\""},
      {{}, "subcommand"},
      // Every option counts once, a flag as much as an option with a value.
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--flux", "151"}, "--flux: "},
      {{"--csv", "--csv", "bearing", "40,75", "41,75"}, "--csv: "},
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--long", "--long"}, "--long: "},
      {{"--km", "bearing", "40,75", "41,75", "--km"}, "--km: "},
  };
  for (const auto& c : cases) {
    const CalcResult result = RunCalcWith(c.arguments);
    // The last argument labels a failure; the case with no arguments has no back() to read.
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.back();
    EXPECT_EQ(result.status, 2) << shown;
    // Nothing may reach standard output on an error, so a script that reads the report never gets
    // half of one. Exactly one newline in the error text keeps usage help from being printed along
    // with it.
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
  }
  // Two cases named out.dat as their target, one with a missing source and one with an empty
  // source. Neither may leave a file behind.
  EXPECT_FALSE(directory.Exists("out.dat"));
}

// "YYYY-MM-DD" names the same day as "MM-DD" with --year, and --time the hour of its clock.
TEST(CalcDates, IsoDatesAndTimesNameTheSameDayAndHour) {
  TempDirectory directory;
  directory.Write("Dx.dat", SmallPrefixFile());
  const std::string db = directory.Path("Dx.dat");
  // Both members of a pair must print the same bytes. 29 February needs the year to be valid at
  // all, and 15:40 equals --hour 15 because radial drops the minutes. The two map runs write to
  // the same path, so the file name cannot make their output differ.
  const struct {
    std::vector<std::string> iso, plain;
  } cases[] = {
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "2024-02-29"},
       {"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "02-29", "--year", "2024"}},
      {{"radial", "34,118", "--flux", "150", "--hops", "2", "--date", "2023-12-21", "--time", "15:40"},
       {"radial", "34,118", "--flux", "150", "--hops", "2", "--date", "12-21", "--year", "2023", "--hour", "15"}},
      {{"--db", db, "grayline", "40,75", "--date", "2025-03-20", "--sunset"},
       {"--db", db, "grayline", "40,75", "--date", "03-20", "--year", "2025", "--sunset"}},
      {{"--json", "map", "--date", "2024-02-29", "--time", "06:00", "--width", "200", "--svg", directory.Path("a.svg")},
       {"--json", "map", "--date", "02-29", "--year", "2024", "--time", "06:00", "--width", "200", "--svg",
        directory.Path("a.svg")}},
  };
  for (const auto& c : cases) {
    const CalcResult iso = RunCalcWith(c.iso), plain = RunCalcWith(c.plain);
    ASSERT_EQ(iso.status, 0) << iso.err;
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(iso.out, plain.out) << c.iso.front();
  }
  // Equal output would also result if both spellings lost the year, so the values are checked once
  // by themselves. 21 December has ten days after it in a 365-day year, hence day 355; a leap year
  // would give 356.
  const nlohmann::json radial =
      nlohmann::json::parse(RunCalcWith({"--json", "radial", "34,118", "--flux", "150", "--hops", "2", "--date",
                                         "2023-12-21", "--time", "15:40"})
                                .out);
  EXPECT_EQ(radial["date"]["year"], 2023);
  EXPECT_EQ(radial["date"]["dayOfYear"], 355);
}

TEST(CalcHelp, EachSubcommandHasHelp) {
  for (const char* command :
       {"bearing", "grid", "sun", "forecast", "radial", "grayline", "import-cty", "map", "call"}) {
    // Help must succeed although the required arguments are missing, so it has to be handled
    // before they are checked.
    const CalcResult result = RunCalcWith({command, "--help"});
    EXPECT_EQ(result.status, 0) << command;
    EXPECT_NE(result.out.find(command), std::string::npos) << result.out;
  }
  EXPECT_NE(RunCalcWith({"forecast", "--help"}).out.find("--bands"), std::string::npos);
}

}  // namespace
