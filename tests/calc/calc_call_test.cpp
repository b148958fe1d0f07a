// tarvolin-calc's call sign lookup, the home station, kilometres and today's defaults.
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/calc_output.h"
#include "geo/angles.h"
#include "geo/bearing_distance_report.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// A country file of three entities; the second line of Bermuda's aliases is damaged (line 5).
const std::string kCountryFile =
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"    // 1
    "    K,N,W,W6(3)[6],=W1AW<41.71/72.73>;\n"                                     // 2
    "Bermuda:                  05:  11:  NA:   32.32:    64.73:     4.0:  VP9:\n"  // 3
    "    VP9,\n"                                                                   // 4
    "    VP9[x];\n"                                                                // 5
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n"   // 6
    "    JA,JE;\n"                                                                 // 7
    "India:                    22:  41:  AS:   22.50:   -77.58:    -5.5:  VU:\n"   // 8
    "    VU;\n"                                                                    // 9
    "New Zealand:              32:  60:  OC:  -41.83:  -173.27:   -12.0:  ZL:\n"   // 10
    "    ZL;\n"                                                                    // 11
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\n"  // 12
    "    KH6;\n";                                                                  // 13

// The home station as the set-up dialog writes it: 40 N, 75 W.
const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";

// A directory with the country file and a Config.dat, and the options that name them.
struct CallFiles : CountryAndHomeFiles {
  // The Bermuda entry keeps its damaged alias on purpose, so a run that reads this country file
  // can put a warning on stderr and still succeed. Tests that look for an error have to look past
  // that warning.
  CallFiles() : CountryAndHomeFiles(kCountryFile, kConfig) {}
};

// Splits at "\n" only, so a CSV row keeps its "\r" and the expected rows must end in it. Blank
// lines stay as empty strings, but a final newline adds no entry: "a\r\n\nb\n" gives "a\r", "" and
// "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A warning quotes the file's text: a control character in it never reaches the terminal.
TEST(CalcCall, WarningsAboutTheCountryFileHoldNoControlCharacter) {
  CallFiles files;
  // Replaces the fixture's country file with one whose second line holds an escape byte inside an
  // alias. The C++ escape \x1b ends at "[", which is no hex digit, so the bytes are ESC, "[", "2",
  // "J", "(".
  files.directory.Write("cty.dat", "Japan:  25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,J\x1b[2J(;\n");
  const CalcResult result = RunCalcWith(files.With({"call", "JA1ABC"}));
  ASSERT_EQ(result.status, 0) << result.err;
  // The whole of stderr is compared: the escape byte comes out as "?" and the printable rest of
  // the alias is kept. The alias JA on the same line still counts, which is why JA1ABC is found
  // and the status is 0.
  EXPECT_EQ(result.err, files.directory.Path("cty.dat") + ": line 2: malformed alias \"J?[2J(\"\n");
}

// A bad input of a megabyte is quoted in a few dozen characters, wherever it comes from.
TEST(CalcMessages, AHugeBadInputIsQuotedShort) {
  CallFiles files;
  // 2 to the power 20, or 1,048,576 characters.
  const std::string huge(1u << 20, 'Q');
  files.directory.Write("huge-alias.dat",
                        "Japan:  25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA," + huge + "{;\n");
  files.directory.Write("huge-config.dat", "\"" + huge + " N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  const std::string cty = files.directory.Path("cty.dat");
  // Each run brings the long text in by another way: a country-file alias, a call, a place, a
  // number, a field of the configuration, a band list, the command's name and a surplus argument.
  // The files are named one by one instead of through With, because the damaged ones must take the
  // place of the usual ones.
  const std::vector<std::string> runs[] = {
      {"--cty", files.directory.Path("huge-alias.dat"), "call", "JA1ABC"},
      {"--cty", cty, "call", huge},
      {"bearing", huge, "40,75"},
      {"forecast", "40,75", "50,0", "--flux", huge},
      {"--config", files.directory.Path("huge-config.dat"), "bearing", "home", "40,75"},
      {"--cty", cty, "needed", "--bands", huge, files.directory.Path("cty.dat")},
      {huge},
      {"bearing", "40,75", "50,0", huge},  // refused by the command-line reader itself
  };
  for (const std::vector<std::string>& arguments : runs) {
    const CalcResult result = RunCalcWith(arguments);
    // Without this check a run that printed nothing would pass, as the loop below would have no
    // line to test. The status is left out because a malformed alias is only a warning, while the
    // other inputs are errors.
    ASSERT_FALSE(result.err.empty()) << arguments[0];
    // The limit is for a line, not for all of stderr, and leaves room for the message and a file's
    // path around the quoted piece.
    for (const std::string& line : Lines(result.err)) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
  }
}

// The expected local times hold only while the in-process run takes the time to be 12:00 UTC in
// mid-June: 08:00 at UTC-4, 09:00 at UTC-3 and 21:00 at UTC+9 are all that moment.
TEST(CalcCall, EntityZonesAndPathsFromHomeInEachForm) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab")) GTEST_SKIP() << "tzdata is not installed";
  CallFiles files;
  // Three kinds of call: one in small letters that matches a whole-call alias, one placed by the
  // prefix after its slash, and a maritime mobile one, which has no entity and so no position or
  // paths.
  const CalcResult text = RunCalcWith(files.With({"call", "w1aw", "K1ABC/VP9", "W1ABC/MM"}));
  ASSERT_EQ(text.status, 0) << text.err;
  // The damaged alias is reported once for the run, not once for each of the three calls.
  EXPECT_EQ(text.err, files.directory.Path("cty.dat") + ": line 5: malformed alias \"VP9[x]\"\n");
  // W1AW is placed at 41.71, 72.73 from its own alias, not at the entity's 37.53, 91.67. The long
  // path is the rest of the same great circle: its bearing is 180 degrees from the short one, 44
  // and 224, and for Bermuda 780 and 24,093 miles add up to 24,873.
  EXPECT_EQ(text.out,
            "Call: W1AW\n"
            "Entity: United States (K)\n"
            "Continent: NA   CQ Zone: 5   ITU Zone: 8   Local Time: 08:00 EDT (UTC-4)\n"
            "Position: 41.71 N., 72.73 W.\n"
            "S/P Bearing =  44 Degrees\n"
            "S/P Distance =    167 Statute Miles\n"
            "L/P Bearing =  224 Degrees\n"
            "L/P Distance = 24,705 Statute Miles\n"
            "\n"
            "Call: K1ABC/VP9\n"
            "Entity: Bermuda (VP9)\n"
            "Continent: NA   CQ Zone: 5   ITU Zone: 11   Local Time: 09:00 ADT (UTC-3)\n"
            "Position: 32.32 N., 64.73 W.\n"
            "S/P Bearing =  130 Degrees\n"
            "S/P Distance =    780 Statute Miles\n"
            "L/P Bearing =  310 Degrees\n"
            "L/P Distance = 24,093 Statute Miles\n"
            "\n"
            "Call: W1ABC/MM\n"
            "Entity: none (maritime mobile)\n"
            "\n"
            "Country file: " +
                files.directory.Path("cty.dat") + " (no version entry)\n");

  // Longitudes count west as positive, so Japan is -138.38 and the longitude_east column turns the
  // sign round. The maritime mobile row keeps an empty field for every column it cannot fill, so
  // the rows stay aligned with the header.
  const CalcResult csv = RunCalcWith(files.With({"--csv", "--km", "call", "JA1ABC", "W1ABC/MM"}));
  EXPECT_EQ(Lines(csv.out), (std::vector<std::string>{
                                "call,status,entity,prefix,dxcc,continent,cq_zone,itu_zone,utc_offset,local_time,"
                                "time_zone,summer_time,latitude,longitude,longitude_east,short_bearing,short_miles,"
                                "long_bearing,long_miles,short_km,long_km\r",
                                "JA1ABC,found,Japan,JA,339,AS,25,45,9,21:00,Asia/Tokyo,no,36.4,-138.38,138.38,333,6748,"
                                "153,18125,10860,29169\r",
                                "W1ABC/MM,maritime mobile,,,,,,,,,,,,,,,,,,,\r"}));

  const nlohmann::json json = nlohmann::json::parse(RunCalcWith(files.With({"--json", "call", "W6XYZ"})).out);
  const nlohmann::json& call = json["calls"][0];
  EXPECT_EQ(call["entity"], "United States");
  // Both W and W6 begin this call, and the longer alias wins. Its marks (3) and [6] are the CQ and
  // ITU zones checked below.
  EXPECT_EQ(call["matched"], "W6");
  EXPECT_EQ(call["cqZone"], 3);  // the zones of W6, not of the entity
  EXPECT_EQ(call["ituZone"], 6);
  EXPECT_EQ(call["dxcc"], 291);
  // The country file gives 5.0, hours west of UTC for standard time. Summer time takes one hour
  // off, and the sign is turned to the usual one: -4.
  EXPECT_EQ(call["utcOffset"], -4);  // June: summer time
  EXPECT_EQ(call["localTime"], "08:00");
  EXPECT_EQ(call["summerTime"], true);
  EXPECT_EQ(call["place"]["latitudeText"], "37.53 N.");
  // The alias W6 has no position of its own, so the entity's is used. The number is brought back
  // to single precision before it is compared, since 91.67 has no exact binary form.
  EXPECT_FLOAT_EQ(call["place"]["longitude"].get<float>(), 91.67f);
  EXPECT_FLOAT_EQ(call["place"]["longitudeEast"].get<float>(), -91.67f);
  EXPECT_TRUE(call["shortPath"].contains("miles"));
  EXPECT_FALSE(call["shortPath"].contains("km"));
  EXPECT_EQ(json["home"]["latitudeText"], "40.00 N.");
}

TEST(CalcCall, CallsFromStdinOneALine) {
  CallFiles files;
  // The calls of stdin follow W1AW, in the place of the "-". The input has a "\r\n" ending, an
  // empty line and spaces round a call, none of which may reach the rows.
  const CalcResult result = RunCalcWith(files.With({"--csv", "call", "W1AW", "-"}), "ja1abc\r\n\n  VP9/K1ABC  \n");
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> lines = Lines(result.out);
  // The header and three calls: the empty line gets no row.
  ASSERT_EQ(lines.size(), 4u) << result.out;
  EXPECT_EQ(lines[1].substr(0, 19), "W1AW,found,United S");
  EXPECT_EQ(lines[2].substr(0, 18), "JA1ABC,found,Japan");
  EXPECT_EQ(lines[3].substr(0, 23), "VP9/K1ABC,found,Bermuda");
}

// A batch goes on past the calls it cannot place: each line has its row, the count goes to
// stderr and the status says some were not found.
TEST(CalcCall, BatchFromStdinGivesEveryLineARowWithItsStatus) {
  CallFiles files;
  // Six calls and one empty line, which is not counted. The last call has no newline after it and
  // must still be read.
  const std::string input = "K1ABC\nQQ1ABC\nK1-ABC\n" + std::string(200000, 'W') + "\nW1ABC/MM\n\nja1abc";
  const CalcResult csv = RunCalcWith(files.With({"--csv", "call", "-"}), input);
  // Status 3 sets a batch with calls not found apart from bad input, which gives 2 and no output
  // at all.
  EXPECT_EQ(csv.status, 3);
  const std::vector<std::string> rows = Lines(csv.out);
  ASSERT_EQ(rows.size(), 7u) << csv.out;
  const std::string cut(32, 'W');  // of a line too long, its first 32 characters
  const std::vector<std::string> starts = {"K1ABC,found,",     "QQ1ABC,not found,",         "K1-ABC,malformed,",
                                           cut + ",too long,", "W1ABC/MM,maritime mobile,", "JA1ABC,found,"};
  // rfind from position 0 can match only at the start, so it tests a prefix without searching the
  // row. The index is one higher in rows because the header comes first.
  for (std::size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(rows[i + 1].rfind(starts[i], 0), 0u) << rows[i + 1];
  EXPECT_LT(csv.out.size(), 2000u) << "the long line is not written whole";
  const std::vector<std::string> errors = Lines(csv.err);
  ASSERT_FALSE(errors.empty());
  // The warning about the country file may come before the count, so only the last line is
  // compared. The 3 are QQ1ABC, K1-ABC and the overlong line; W1ABC/MM has no entity either but is
  // not counted among them.
  EXPECT_EQ(errors.back(),
            "tarvolin-calc: call: 3 of 6 calls from stdin not found (no entity, malformed or longer "
            "than 32 characters)");

  const CalcResult text = RunCalcWith(files.With({"call", "-"}), "QQ1ABC\nK1ABC\n");
  EXPECT_EQ(text.status, 3);
  EXPECT_EQ(text.out.rfind("Call: QQ1ABC\nEntity: none (not found)\n\nCall: K1ABC\n", 0), 0u) << text.out;

  const CalcResult all = RunCalcWith(files.With({"call", "-"}), "K1ABC\nW1ABC/AM\n");
  EXPECT_EQ(all.status, 0) << "a mobile call is not a call not found";
  EXPECT_EQ(all.err.find("not found"), std::string::npos) << all.err;
}

// With stdin, --json writes JSON Lines: every call an object on a line of its own.
TEST(CalcCall, JsonOverStdinIsOneObjectALine) {
  CallFiles files;
  // The call given as an argument also gets a line of its own. Without stdin the form is another:
  // one document with the calls in an array named "calls".
  const CalcResult result = RunCalcWith(files.With({"--json", "call", "W1AW", "-"}), "JA1ABC\nQQ9\n");
  EXPECT_EQ(result.status, 3);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 3u) << result.out;
  std::vector<nlohmann::json> calls;
  // parse throws on anything but one complete JSON value, so an object spread over several lines
  // or two objects on one line would fail the test here.
  for (const std::string& line : lines) calls.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(calls[0]["call"], "W1AW");
  EXPECT_EQ(calls[0]["matched"], "=W1AW");
  EXPECT_EQ(calls[1]["entity"], "Japan");
  EXPECT_EQ(calls[1]["localTime"], "21:00");
  EXPECT_EQ(calls[1]["shortPath"]["bearing"], 333);
  EXPECT_FLOAT_EQ(calls[1]["place"]["longitudeEast"].get<float>(), 138.38f);
  EXPECT_EQ(calls[1]["lines"][0], "Call: JA1ABC");
  // A call that is not found still has its object, with the status in it, but the entity key is
  // absent rather than empty.
  EXPECT_EQ(calls[2]["status"], "not found");
  EXPECT_FALSE(calls[2].contains("entity"));
}

TEST(CalcCall, BadCallsAndCountryFilesGetOneLineAndNoOutput) {
  CallFiles files;
  files.directory.Write("empty.dat", "");
  const std::string cty = files.directory.Path("cty.dat");
  // The message is only the start of what is expected after "tarvolin-calc: ", so a case can leave
  // out the system's own wording. A call of 33 characters is one over the limit.
  const struct {
    std::vector<std::string> arguments;
    std::string input;
    std::string message;
  } cases[] = {
      {{"call", "K1ABC", "QQ1ABC"}, "", "CALL: no entity for \"QQ1ABC\" in " + cty},
      {{"call", "K1ABC", ""}, "", "CALL: expected a call sign of letters, digits and \"/\", got \"\""},
      {{"call", "K1-ABC"}, "", "CALL: expected a call sign of letters, digits and \"/\", got \"K1-ABC\""},
      {{"call", "K1ABC//P"}, "", "CALL: expected a call sign of letters, digits and \"/\", got \"K1ABC//P\""},
      {{"call", std::string(33, 'K')}, "", "CALL: expected a call sign of at most 32 characters, got 33"},
      {{"call", "-", "QQ1ABC"}, "K1ABC\n", "CALL: no entity for \"QQ1ABC\""},  // before any row of stdin
      {{"--cty", files.directory.Path("none.dat"), "call", "-"}, "K1ABC\n", "--cty: "},
      {{"bearing", "40,75", ":" + std::string(1000000, 'K')}, "", "TO: expected a call sign of at most 32 characters"},
      {{"--cty", files.directory.Path("none.dat"), "call", "K1ABC"},
       "",
       "--cty: " + files.directory.Path("none.dat") + ": "},
      {{"--cty", files.directory.Path(""), "call", "K1ABC"}, "", "--cty: " + files.directory.Path("")},  // a directory
      {{"--cty", files.directory.Path("empty.dat"), "call", "K1ABC"},
       "",
       "--cty: expected a country file, found no entries"},
      {{"bearing", "40,75", ":QQ1ABC"}, "", "TO: no entity for \"QQ1ABC\""},
      {{"bearing", ":", "40,75"}, "", "FROM: expected a call sign of letters, digits and \"/\" after \":\", got \":\""},
      {{"bearing", "40,75", ":K1ABC/MM"}, "", "TO: \"K1ABC/MM\" is maritime mobile: no entity, no place"},
      {{"grid", ":K1*"}, "", "LOCATION: expected a call sign"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    // Only the first argument is looked at, so a case that brings its own country file must begin
    // with --cty. The others get the usual file put in front.
    if (arguments[0] != "--cty") arguments.insert(arguments.begin(), {"--cty", cty});
    const CalcResult result = RunCalcWith(arguments, c.input);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.out, "") << c.message;
    // The warning about the damaged alias may stand before the error, so the text is cut at the
    // program's name. If the name is not there, substr throws and the test fails.
    const std::string error = result.err.substr(result.err.find("tarvolin-calc: "));
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << result.err;
    EXPECT_EQ(error.find("tarvolin-calc: " + c.message), 0u) << result.err;
  }
}

// The expected lines belong to one edition of the installed file, named at the end as VER20230502.
// Another edition changes at least that last line, and the test then has to be brought up to date.
TEST(CalcCall, InstalledCountryFileByDefault) {
  if (!std::filesystem::exists(kDefaultCtyPath)) GTEST_SKIP() << "hamradio-files is not installed";
  if (!std::filesystem::exists("/usr/share/zoneinfo/zone1970.tab")) GTEST_SKIP() << "tzdata is not installed";
  TempDirectory directory;
  directory.WorkInside();  // no Config.dat: no paths
  // EA8 before the slash decides the entity, not G4XYZ after it. The /P stays in the call as shown
  // but does not move the station.
  const CalcResult result = RunCalcWith({"call", "VP2EAA", "ea8/g4xyz/p", "DX0JP"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(
      Lines(result.out),
      (std::vector<std::string>{"Call: VP2EAA", "Entity: Anguilla (VP2E)",
                                "Continent: NA   CQ Zone: 8   ITU Zone: 11   Local Time: 08:00 AST (UTC-4)",
                                "Position: 18.23 N., 63.00 W.", "", "Call: EA8/G4XYZ/P", "Entity: Canary Islands (EA8)",
                                "Continent: AF   CQ Zone: 33   ITU Zone: 36   Local Time: 13:00 WEST (UTC+1)",
                                "Position: 28.32 N., 15.85 W.", "", "Call: DX0JP", "Entity: Spratly Islands (1S)",
                                "Continent: AS   CQ Zone: 26   ITU Zone: 50   Local Time: 20:00 PST (UTC+8)",
                                "Position: 9.88 N., 114.23 E.", "",
                                std::string("Country file: ") + kDefaultCtyPath + " (VER20230502)"}));
}

TEST(CalcHome, TheHomeStationOfConfigDat) {
  TempDirectory directory;
  // The default configuration is looked for in the current directory, so an empty one is made
  // current first. Otherwise a Config.dat lying about where the tests run would change the
  // results.
  directory.WorkInside();
  // Without a Config.dat, home names the file it looked for.
  const CalcResult none = RunCalcWith({"bearing", "home", "51.5,.1"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "tarvolin-calc: FROM: no home station: Config.dat: No such file or directory\n");

  // The program's own file, in the spelling an old copy may have; and one named by --config.
  directory.Write("CONFIG.DAT", kConfig);
  const CalcResult home = RunCalcWith({"bearing", "home", "51.5,.1"});
  ASSERT_EQ(home.status, 0) << home.err;
  // The configuration holds 40 N, 75 W, so home must give exactly the output of the same place
  // typed in.
  EXPECT_EQ(home.out, RunCalcWith({"bearing", "40,75", "51.5,.1"}).out);
  // The last field is the length of grid squares: 6 here, 4 in the other configuration. 151.20 E.
  // is the place written -151.2 on the command line, where east is negative.
  directory.Write("sydney.dat", "\"33.90 S.\",\"151.20 E.\",\"N\",\"\",\"6\"\r\n");
  // A grid square without --six or --four has the length of Config.dat's squares.
  const std::string sydney = directory.Path("sydney.dat");
  // The second case shows that the configured length applies to a place typed in as well as to
  // home. The third and last show that --four and --six go before it in either direction.
  const struct {
    std::vector<std::string> arguments;
    std::string shown;
  } squares[] = {{{"--config", sydney, "grid", "home"}, "33.90 S., 151.20 E. is in Grid QF56OC"},
                 {{"--config", sydney, "grid", "-33.9,-151.2"}, "33.90 S., 151.20 E. is in Grid QF56OC"},
                 {{"--config", sydney, "grid", "home", "--four"}, "33.90 S., 151.20 E. is in Grid QF56"},
                 {{"grid", "home"}, "40.00 N., 75.00 W. is in Grid FN20"},  // CONFIG.DAT: 4 characters
                 {{"grid", "home", "--six"}, "40.00 N., 75.00 W. is in Grid FN20MA"}};
  for (const auto& c : squares) EXPECT_EQ(RunCalcWith(c.arguments).out, c.shown + "\n") << c.arguments.back();
  // The great-circle map is centred on home unless it is given a centre.
  const CalcResult map =
      RunCalcWith({"--json", "--config", directory.Path("sydney.dat"), "map", "--azimuthal", "--width", "200",
                   "--pictures", directory.Path("none"), "--svg", directory.Path("map.svg")});
  ASSERT_EQ(map.status, 0) << map.err;
  EXPECT_EQ(nlohmann::json::parse(map.out)["centre"]["latitudeText"], "33.90 S.");

  // One file has too few fields and the other a latitude beyond 90 degrees. missing.dat is never
  // written, so the loop covers an unreadable file too.
  directory.Write("damaged.dat", "\"40.00 N.\"\r\n");
  directory.Write("far.dat", "\"95.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n");
  for (const char* file : {"damaged.dat", "far.dat", "missing.dat"}) {
    const CalcResult result = RunCalcWith({"--config", directory.Path(file), "sun", "home"});
    EXPECT_EQ(result.status, 2) << file;
    EXPECT_EQ(result.out, "") << file;
    EXPECT_EQ(result.err.find("tarvolin-calc: LOCATION: no home station: " + directory.Path(file)), 0u) << result.err;
  }
  // "call" leaves the paths out without a home station, and insists on one named by --config.
  std::filesystem::remove(directory.Path("CONFIG.DAT"));
  // Only the country file of this fixture is used. With is not called, because its options would
  // also name a home station and bring the path lines back.
  CallFiles files;
  const CalcResult call = RunCalcWith({"--cty", files.directory.Path("cty.dat"), "call", "K1ABC"});
  // Call, entity, continent, position, the blank line and the country file make six.
  EXPECT_EQ(Lines(call.out).size(), 6u) << call.out;  // no path lines; a blank and the country file
  EXPECT_EQ(RunCalcWith(
                {"--cty", files.directory.Path("cty.dat"), "--config", directory.Path("missing.dat"), "call", "K1ABC"})
                .status,
            2);
}

TEST(CalcKilometres, BesideEveryDistance) {
  const CalcResult bearing = RunCalcWith({"--km", "bearing", "40,75", "51.5,.1"});
  // The text form has six lines: the two places, then bearing and distance for the short path and
  // for the long one. Distances are therefore at 3 and 5.
  EXPECT_EQ(Lines(bearing.out)[3], "S/P Distance =  3,534 Statute Miles (5,687 km)");
  EXPECT_EQ(Lines(bearing.out)[5], "L/P Distance = 21,339 Statute Miles (34,342 km)");
  // Here --km comes after the command and its places, and works as it does before them. The
  // kilometre columns are added at the end, so the columns before them keep their positions.
  EXPECT_EQ(RunCalcWith({"--csv", "bearing", "40,75", "51.5,.1", "--km"}).out,
            "from_latitude,from_longitude,from_longitude_east,to_latitude,to_longitude,to_longitude_east,short_bearing,"
            "short_miles,long_bearing,long_miles,short_km,long_km\r\n40,75,-75,51.5,0.1,-0.1,51,3534,231,21339,5687,"
            "34342\r\n");
  const nlohmann::json json = nlohmann::json::parse(RunCalcWith({"--json", "--km", "bearing", "40,75", "51.5,.1"}).out);
  EXPECT_EQ(json["longPath"]["km"], 34342);

  const std::vector<std::string> forecast =
      Lines(RunCalcWith({"--km", "forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "03-16"}).out);
  // The second half of the line starts after 58 characters, here 42 of text and 16 spaces. The hop
  // line below has 35 and 23, so the two halves stay in line.
  EXPECT_EQ(forecast[6],
            "Distance =  5,437 Statute Miles (8,750 km)" + std::string(16, ' ') + "Beam Heading = 34 Degrees");
  // 1812 miles times 1.609344 is 2,916 km. A third of the whole path's 8,750 km would round to
  // 2,917, so the figure agrees with the miles printed beside it.
  EXPECT_EQ(forecast[forecast.size() - 2],
            "Hop Length is 1812 Miles (2,916 km)" + std::string(23, ' ') + "Path Length is 3 hops");
  const std::vector<std::string> radial =
      Lines(RunCalcWith({"--km", "radial", "34,118", "--flux", "150", "--hops", "2.5"}).out);
  // 2.5 hops of 2486 miles make 6215 miles, so a part of a hop counts in the path length.
  EXPECT_EQ(radial[2], "Hop Length =  2486 Miles (4,001 km)       Path Length =  6215 Miles (10,002 km)");
  // Without --km the lines stay as the screens show them.
  EXPECT_EQ(Lines(RunCalcWith({"bearing", "40,75", "51.5,.1"}).out)[3], "S/P Distance =  3,534 Statute Miles");
}

// The screens' kilometres are the ones tarvolin-calc --km writes beside the miles.
TEST(CalcKilometres, AreTheScreensKilometres) {
  // The pairs cover both signs of latitude and longitude. The last one is almost antipodal, 45 N,
  // 122 W to 44.9 S, 57.9 E, where the short and the long path are nearly the same length.
  const struct {
    float fromLatitude, fromLongitude, toLatitude, toLongitude;
  } paths[] = {
      {40, 75, 51.5f, .1f}, {45.5f, 122.6f, 35.7f, -139.7f}, {-33.9f, -151.2f, 40, 75}, {45, 122, -44.9f, -57.9f}};
  for (const auto& p : paths) {
    // The screens' report takes radians, while the command line takes degrees. The two texts can
    // stay empty because only the distance lines are read from it.
    const auto place = [](float latitude, float longitude) {
      return ReportPlace{DegToRad(latitude), DegToRad(longitude), "", ""};
    };
    const BearingDistanceReport screen = MakeBearingDistanceReport(
        place(p.fromLatitude, p.fromLongitude), place(p.toLatitude, p.toLongitude), DistanceUnit::kKilometres);
    // Builds the command's arguments from the same floats the screen's report gets, so a
    // difference in the output cannot come from different input.
    const std::string from = FloatField(p.fromLatitude) + "," + FloatField(p.fromLongitude);
    const std::string to = FloatField(p.toLatitude) + "," + FloatField(p.toLongitude);
    const std::vector<std::string> calc = Lines(RunCalcWith({"--km", "bearing", from, to}).out);
    SCOPED_TRACE(from + " " + to);
    ASSERT_EQ(calc.size(), 6u);
    // "S/P Distance =  3,534 Statute Miles (5,687 km)" holds the screen's "5,687 km".
    for (const auto& [calcLine, screenLine] :
         {std::pair{calc[3], screen.shortDistanceLine}, {calc[5], screen.longDistanceLine}}) {
      // Takes what follows "= " and drops the padding before the number. The brackets round it in
      // the search make the whole figure count: "687 km" alone would also be found inside "5,687
      // km".
      const std::string figure = screenLine.substr(screenLine.find('=') + 2);
      EXPECT_NE(calcLine.find("(" + figure.substr(figure.find_first_not_of(' ')) + ")"), std::string::npos)
          << calcLine << " / " << screenLine;
    }
  }
}

TEST(CalcToday, DateMonthAndHourDefaultToNowInUtc) {
  // Each pair is one command with its date, month or hour written out and the same command without
  // them. The pairs agree only while the in-process clock stands at 15 June 2023, in the hour from
  // 12:00 UTC.
  const struct {
    std::vector<std::string> given;
    std::vector<std::string> defaulted;
  } cases[] = {
      {{"forecast", "34,118", "51.5,.1", "--flux", "150", "--date", "06-15"},
       {"forecast", "34,118", "51.5,.1", "--flux", "150"}},
      {{"radial", "34,118", "--flux", "150", "--hops", "2", "--date", "06-15", "--hour", "12"},
       {"radial", "34,118", "--flux", "150", "--hops", "2"}},
      {{"sun", "40,75", "--month", "6", "--year", "2023"}, {"sun", "40,75"}},
  };
  for (const auto& c : cases) {
    const CalcResult given = RunCalcWith(c.given);
    // Two runs that both failed could have the same empty output, so the first must succeed before
    // the two are compared.
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(RunCalcWith(c.defaulted).out, given.out) << c.defaulted[0];
  }
  // Checks the date against a fixed text as well, since the pairs above would also agree if both
  // runs ignored the date.
  EXPECT_EQ(Lines(RunCalcWith({"forecast", "34,118", "51.5,.1", "--flux", "150"}).out)[0].substr(0, 14),
            "Date is Jun 15");
  for (const char* command : {"forecast", "radial", "grayline"}) {
    EXPECT_NE(RunCalcWith({command, "--help"}).out.find("today's date (UTC) by default"), std::string::npos) << command;
  }
  EXPECT_NE(RunCalcWith({"radial", "--help"}).out.find("the current hour by default"), std::string::npos);
  EXPECT_NE(RunCalcWith({"sun", "--help"}).out.find("the current month (UTC) by default"), std::string::npos);
}

}  // namespace
