// tarvolin-calc in the operator's daily loop: cluster spots, the log's needed entities, the
// gray line of two places and NOAA's solar data.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "calc/grayline_windows.h"
#include "geo/angles.h"
#include "support/calc_in_process.h"
#include "support/temp_directory.h"

namespace {

// Longitudes count west as positive, so Japan in the east stands at -138.38. CalcNeeded relies on
// the four entities and on their order here: it expects "2 of 4 entities" and prefixes such as JA,
// VP9, DL in sequence. No entry may match Q1ABC, which the spot tests use as a call without an
// entity.
const std::string kCountryFile =
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n    JA,JE;\n"
    "Anguilla:                 08:  11:  NA:   18.23:    63.00:     4.0:  VP2E:\n    VP2E;\n"
    "Bermuda:                  05:  11:  NA:   32.32:    64.73:     4.0:  VP9:\n    VP9;\n"
    "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n    DL,DJ;\n";
// Home is 40 N 75 W. The expected bearings and distances, such as 130 deg and 780 mi to Bermuda,
// depend on it, and CalcNeeded repeats the same position in radians for its own window
// calculation.
const std::string kConfig = "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";

// The log: Japan on 20m (confirmed), Anguilla on 40m.
const std::string kLog =
    "made by a logger\n<ADIF_VER:5>3.1.0<EOH>\n"
    "<call:6>JA1ABC <band:3>20m <qsl_rcvd:1>Y <eor>\n"
    "<CALL:10>VP2EAA<BAND:3>40m <EOR>\n";

// The base is constructed before this body runs, so its directory already exists when the log is
// written into it.
struct LoopFiles : CountryAndHomeFiles {
  LoopFiles() : CountryAndHomeFiles(kCountryFile, kConfig) { directory.Write("log.adi", kLog); }
};

// A greeting, four usable spots and two that must be skipped. The RTTY line has 43 characters
// before its dots and 189 in all, past the limit of 160; the last line's 100.5 kHz lies below the
// lowest accepted frequency, 135.7 kHz. The usable calls cover a plain prefix, a suffix that
// decides the entity (K1ABC/VP9 is Bermuda) and no entity at all.
const std::string kSpots =
    "Hello W1AW, this is the cluster\n"
    "DX de W3LPL:     14025.0  JA1ABC       CQ up 2                        1234Z FN20\n"
    "DX de K1TTT:      7005.5  VP2EAA       big signal                     0102Z\n"
    "DX de DL8LAS-#:  21074.0  K1ABC/VP9    FT8 -12 dB                     1500Z JO31\n"
    "DX de G4ABC:     28074.0  Q1ABC        ?                              1500Z\n"
    "DX de G4ABC:     14080.0  DJ2XX        RTTY" +
    std::string(140, '.') +
    " 1500Z\n"
    "DX de G4ABC:       100.5  DJ2XX        VLF                            1500Z\n";

// The MUF the forecast gives from home to an entity at an hour by a model.
float ForecastMuf(const LoopFiles& files, const std::string& call, int hour, const std::string& model) {
  // Flux 150 and June 15 have to agree with the spots runs, which get the same flux and take the
  // day from the session. With other values the two MUFs would not be comparable.
  const CalcResult forecast = RunCalcWith(
      files.With({"--csv", "forecast", "home", ":" + call, "--flux", "150", "--date", "06-15", "--model", model}));
  EXPECT_EQ(forecast.status, 0) << forecast.err;
  // Row 0 is the header, so hour 12 is row 13. at() throws when the forecast has fewer rows, which
  // fails the test instead of reading past the end.
  const std::string row = OutputLines(forecast.out).at(static_cast<std::size_t>(hour) + 1);
  // The MUF is the second field: the text is cut after the first comma, and stof stops by itself
  // at the next one.
  return std::stof(row.substr(row.find(',') + 1));
}

// Runs the same spots through the itu model, the classic model, text and CSV. The MUF is checked
// against the forecast command rather than fixed numbers, so a change to a model does not break
// this test as long as both commands follow it.
TEST(CalcSpots, EachSpotHasItsEntityBandAndPathAtItsHour) {
  LoopFiles files;
  const CalcResult json = RunCalcWith(files.With({"--json", "spots", "--flux", "150"}), kSpots);
  ASSERT_EQ(json.status, 0) << json.err;
  // The greeting is not counted as skipped, since it is no spot; only the two DX lines that cannot
  // be used are, by cause.
  EXPECT_EQ(json.err, "tarvolin-calc: 2 spot lines skipped: 1 too long, 1 frequency outside 135.7 kHz ... 300 MHz\n");
  struct Expected {
    const char* call;
    const char* entity;  // empty: none
    const char* band;
    int hour;
    const char* mode;  // from the comment, else the band plan's segment
  };
  // The hour is the spot's own UTC time without its minutes: 1234Z gives 12 and 0102Z gives 1. "CQ
  // up 2" names no mode, so cw comes from 14025 kHz, while FT8 stands in the comment. Q1ABC's mode
  // is not compared, as its turn of the loop ends early.
  const Expected expected[] = {{"JA1ABC", "Japan", "20m", 12, "cw"},
                               {"VP2EAA", "Anguilla", "40m", 1, "cw"},
                               {"K1ABC/VP9", "Bermuda", "15m", 15, "ft8"},
                               {"Q1ABC", "", "10m", 15, ""}};
  // The JSON form is one object to a line, not an array, so the lines are parsed singly. The size
  // must match before the loop indexes both lists with the same i.
  const std::vector<std::string> lines = OutputLines(json.out);
  ASSERT_EQ(lines.size(), std::size(expected));
  // Counts the open spots of the itu run. The --open run further down uses the same model and flux
  // and must give exactly this many rows.
  int open = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].call);
    const nlohmann::json spot = nlohmann::json::parse(lines[i]);
    EXPECT_EQ(spot["call"], expected[i].call);
    EXPECT_EQ(spot["band"], expected[i].band);
    EXPECT_EQ(spot["hour"], expected[i].hour);
    // A call without an entity has no position, so no path and no answer about being open. It is
    // still listed with its call, band and hour.
    if (*expected[i].entity == '\0') {
      EXPECT_EQ(spot["status"], "no entity");
      EXPECT_FALSE(spot.contains("open"));
      continue;
    }
    EXPECT_EQ(spot["entity"], expected[i].entity);
    // The itu model, the default: open when REL at the spot's mode reaches 50 %.
    EXPECT_FLOAT_EQ(spot["muf"].get<float>(), ForecastMuf(files, expected[i].call, expected[i].hour, "itu"));
    EXPECT_EQ(spot["mode"], expected[i].mode);
    // Asserted rather than expected, because get<double>() on a null or missing value throws.
    ASSERT_TRUE(spot["rel"].is_number());
    // The limit itself counts as open: a REL of exactly 0.5 gives true.
    EXPECT_EQ(spot["open"], spot["rel"].get<double>() >= 0.5);
    open += spot["open"].get<bool>() ? 1 : 0;
  }
  // The classic model: open below its MUF, no REL.
  const CalcResult classic =
      RunCalcWith(files.With({"--json", "spots", "--flux", "150", "--model", "classic"}), kSpots);
  // Classic results are compared in MHz: 14025.0 kHz becomes 14.025, which must be strictly below
  // the MUF. Spots without an entity have no MUF and are passed over.
  for (const std::string& line : OutputLines(classic.out)) {
    const nlohmann::json spot = nlohmann::json::parse(line);
    if (spot["status"] != "found") continue;
    SCOPED_TRACE(spot["call"].get<std::string>());
    const float muf = ForecastMuf(files, spot["call"].get<std::string>(), spot["hour"].get<int>(), "classic");
    EXPECT_FLOAT_EQ(spot["muf"].get<float>(), muf);
    EXPECT_EQ(spot["open"], spot["frequencyKhz"].get<double>() / 1000 < muf);
    EXPECT_FALSE(spot.contains("rel"));
  }

  // Text passes the greeting and the skipped lines through, cut at 160 characters;
  // --open keeps only the open spots, CSV leaves every other line out.
  const CalcResult text = RunCalcWith(files.With({"spots", "--flux", "150"}), kSpots);
  const std::vector<std::string> shown = OutputLines(text.out);
  // The greeting, the four usable spots and both skipped DX lines: text keeps every input line,
  // where JSON gave four.
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[0], "Hello W1AW, this is the cluster");
  EXPECT_EQ(shown[1].substr(0, 38), "1234Z    14025.0  20m    JA1ABC       ");
  EXPECT_NE(shown[1].find("deg   6,748 mi  AS 25 45  Japan (JA)  CQ up 2"), std::string::npos) << shown[1];
  EXPECT_EQ(shown[4], "1500Z    28074.0  10m    Q1ABC         ---  no entity  ?");
  // The 43 characters before the dots and 117 of the 140 dots make 160; the rest of the dots and
  // the time are gone.
  EXPECT_EQ(shown[5], "DX de G4ABC:     14080.0  DJ2XX        RTTY" + std::string(117, '.'));  // cut at 160
  const CalcResult openOnly = RunCalcWith(files.With({"--csv", "spots", "--flux", "150", "--open"}), kSpots);
  // One header row and the spots counted as open in the JSON run.
  EXPECT_EQ(OutputLines(openOnly.out).size(), static_cast<std::size_t>(1 + open));
  EXPECT_EQ(OutputLines(openOnly.out)[0].substr(0, 28), "time,frequency_khz,band,call");
}

// The cluster's text reaches every form in UTF-8, never as code page 437 read twice, and no C1
// control reaches the terminal.
TEST(CalcSpots, TextFromTheClusterIsUtf8WithoutC1Controls) {
  LoopFiles files;
  const std::string grusse = "Gr\u00fc\u00dfe";  // in UTF-8
  // The first line carries U+009B, a C1 control that starts terminal sequences as ESC [ does. The
  // DL1ABC comment is UTF-8 and the DL2ABC comment Latin-1, so both encodings arrive in one
  // session. The literal is split after \xdf because a hex escape takes in every hex digit that
  // follows, and the "e" would become part of it.
  const std::string lines =
      "WWV \xc2\x9b[31m red\n"
      "DX de DL8LAS:     14025.0  DL1ABC       " +
      grusse + "                  1234Z\n" + "DX de DL8LAS:     14025.0  DL2ABC       Gr\xfc\xdf" +
      "e aus K\xf6ln           1234Z\n";
  // The empty string stands for the text form, which has no option of its own; the others go in
  // front of the command.
  for (const char* form : {"", "--csv", "--json"}) {
    std::vector<std::string> arguments = {"spots", "--flux", "150"};
    if (*form != '\0') arguments.insert(arguments.begin(), form);
    const CalcResult result = RunCalcWith(files.With(arguments), lines);
    ASSERT_EQ(result.status, 0) << result.err;
    SCOPED_TRACE(result.out);
    EXPECT_EQ(result.out.find("\xc2\x9b"), std::string::npos);
    // The bare byte could also be the second half of a UTF-8 character, but not here: the umlauts
    // and the sharp s end in BC, B6 and 9F. A new character in the input that ends in 9B would
    // make this check fail.
    EXPECT_EQ(result.out.find('\x9b'), std::string::npos);
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
    // This is the Latin-1 comment after conversion: FC DF has become C3 BC C3 9F, and F6 has
    // become C3 B6.
    EXPECT_NE(result.out.find(grusse + " aus K\xc3\xb6ln"), std::string::npos);
    EXPECT_EQ(result.out.find("\xe2\x94\x9c"), std::string::npos);  // "├", a UTF-8 byte shown as code page 437
  }
  const CalcResult text = RunCalcWith(files.With({"spots", "--flux", "150"}), lines);
  // Both bytes of the control are dropped without a replacement character. What is left of the
  // sequence is plain text that a terminal does not act on.
  EXPECT_EQ(OutputLines(text.out).at(0), "WWV [31m red");
  const CalcResult json = RunCalcWith(files.With({"--json", "spots", "--flux", "150"}), lines);
  // The WWV line is no spot and has no JSON object, so index 0 is DL1ABC.
  EXPECT_EQ(nlohmann::json::parse(OutputLines(json.out).at(0))["comment"], grusse);
  EXPECT_EQ(nlohmann::json::parse(OutputLines(json.out).at(0))["entity"], "Fed. Rep. of Germany");
}

TEST(CalcSpots, BandAndNeededChooseTheSpots) {
  LoopFiles files;
  // Runs the CSV form with extra options and reduces the rows to their calls, with "*" where the
  // needed column says yes. The options are added after "spots", since the fixed part is inserted
  // before them.
  const auto calls = [&](std::vector<std::string> options) {
    options.insert(options.begin(), {"--csv", "spots", "--flux", "150"});
    const CalcResult result = RunCalcWith(files.With(options), kSpots);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> found;
    for (const std::string& line : OutputLines(result.out)) {
      std::vector<std::string> fields;  // no field of these spots holds a comma
      std::istringstream row(line);
      for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
      // Column 3 is the call and column 15 the needed mark. at() throws on a shorter row, so the
      // needed column has to be there even in runs without --needed.
      found.push_back(fields.at(3) + (fields.at(15) == "yes" ? "*" : ""));
    }
    found.erase(found.begin());  // the header
    return found;
  };
  // Band names are matched without regard to letter case: 15M selects the spot on 21074 kHz.
  EXPECT_EQ(calls({"--band", "20m,15M"}), (std::vector<std::string>{"JA1ABC", "K1ABC/VP9"}));
  // The log has Japan and Anguilla, so only Bermuda is needed. --needed by itself marks and does
  // not filter: Q1ABC stays in the list, unmarked because it has no entity.
  EXPECT_EQ(calls({"--needed", files.directory.Path("log.adi")}),
            (std::vector<std::string>{"JA1ABC", "VP2EAA", "K1ABC/VP9*", "Q1ABC"}));
  // With --only-needed the worked entities go, and so does the call without an entity.
  EXPECT_EQ(calls({"--needed", files.directory.Path("log.adi"), "--only-needed"}),
            (std::vector<std::string>{"K1ABC/VP9*"}));
  const CalcResult bad = RunCalcWith(files.With({"spots", "--flux", "150", "--band", "21m"}), kSpots);
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--band: expected bands such as 20m,15m"), std::string::npos) << bad.err;
  EXPECT_EQ(RunCalcWith(files.With({"spots", "--model", "other", "--flux", "150"}), kSpots).status, 2);
  // Flux and sunspot number are two ways to give the same input, so both together are refused.
  EXPECT_EQ(RunCalcWith(files.With({"spots", "--flux", "150", "--ssn", "100"}), kSpots).status, 2);
}

// The built program with `spots` in pipes that stay open.
class PipedSpots {
 public:
  // Starts the program with one pipe as its standard input and another as its standard output, so
  // a test can send part of the input and look at what has come out so far. RunCalcWith gets its
  // whole input at once and cannot show that order. Standard error stays that of the test.
  PipedSpots(const LoopFiles& files, std::vector<std::string> options) {
    // In both pairs index 0 is the reading end and index 1 the writing end.
    int toProgram[2];
    int fromProgram[2];
    EXPECT_EQ(pipe(toProgram), 0);
    EXPECT_EQ(pipe(fromProgram), 0);
    const std::string program = std::string(TARVOLIN_BINARY_DIR) + "/tarvolin-calc";
    options.insert(options.begin(), {program, "--cty", files.directory.Path("cty.dat"), "--config",
                                     files.directory.Path("Config.dat"), "--dir", files.directory.Path("")});
    // The arguments are complete before the fork. From here on both processes have all four pipe
    // ends open, and each side closes those it does not use.
    child_ = fork();
    EXPECT_GE(child_, 0);
    if (child_ == 0) {
      dup2(toProgram[0], 0);
      dup2(fromProgram[1], 1);
      // Without this the program would itself hold a writing end of its own input and would never
      // see the end of it, so Finish would wait in vain.
      close(toProgram[1]);
      close(fromProgram[0]);
      // execv wants pointers to writable text with a null pointer after the last. They point into
      // options, this constructor's own copy, which lives until the program image is replaced.
      std::vector<char*> arguments;
      for (std::string& option : options) arguments.push_back(option.data());
      arguments.push_back(nullptr);
      execv(arguments[0], arguments.data());
      // Reached only when execv fails. _exit skips the exit handlers and buffered output copied
      // from the test process, and 127 then fails the status check in Finish.
      _exit(127);
    }
    close(toProgram[0]);
    // If the parent kept this writing end, read would never report the end of the output, even
    // after the program is gone.
    close(fromProgram[1]);
    to_ = toProgram[1];
    from_ = fromProgram[0];
  }

  // An ASSERT needs a function returning void. When it fails it leaves Send only, and the calling
  // test goes on.
  void Send(const std::string& text) {
    ASSERT_EQ(write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // What came out up to and without the next line end; with `whole` false, also what came
  // without one within 10 s.
  std::string Read(bool whole = true) {
    for (;;) {
      // Text already received is served first, since one read may bring several lines; what
      // follows the first line end is kept for the next call.
      const std::size_t end = received_.find('\n');
      if (end != std::string::npos) {
        std::string line = received_.substr(0, end);
        received_.erase(0, end + 1);
        return line;
      }
      pollfd ready{from_, POLLIN, 0};
      // The wait is 10 s for a whole line and 2 s otherwise. It starts anew with every piece that
      // arrives, so it limits the silence between pieces and not the whole call.
      if (poll(&ready, 1, whole ? 10000 : 2000) <= 0) {
        // The part is handed out and removed, so the next call begins with what follows it and
        // does not return it twice.
        if (!whole && !received_.empty()) return std::exchange(received_, std::string());
        return "(nothing within 10 s)";
      }
      char buffer[512];
      const ssize_t got = read(from_, buffer, sizeof buffer);
      // Zero is the end of the output and a negative value an error. Text still held without a
      // line end is not returned here.
      if (got <= 0) return "(end)";
      received_.append(buffer, static_cast<std::size_t>(got));
      // In this mode the first piece without a line end is returned at once, with no wait for more
      // of it.
      if (!whole && received_.find('\n') == std::string::npos) return std::exchange(received_, std::string());
    }
  }

  // Ends the input: the output's end and the status 0 follow.
  void Finish() {
    close(to_);
    EXPECT_EQ(Read(), "(end)");
    close(from_);
    int status = 0;
    // Waiting comes after the output has been read to its end; a program blocked on a full pipe
    // could otherwise never exit. A program ended by a signal fails the check below, as WIFEXITED
    // is false for it.
    waitpid(child_, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

 private:
  pid_t child_ = -1;
  int to_ = -1;
  int from_ = -1;
  std::string received_;
};

// Each spot comes out before the next is written.
TEST(CalcSpots, ASpotIsWrittenBeforeTheNextLineIsRead) {
  LoopFiles files;
  PipedSpots spots(files, {"--csv", "spots", "--ssn", "100"});
  // The header must arrive before any input is sent.
  EXPECT_EQ(spots.Read().substr(0, 9), "time,freq");
  for (const std::string call : {"JA1ABC", "VP2EAA", "DJ2XX"}) {
    spots.Send("DX de W3LPL:  14025.0  " + call + "  CQ  1234Z\n");
    // The time, frequency and band with their commas take 18 characters and ",found" takes 6, so
    // the prefix compared is 24 plus the length of the call: 30 for JA1ABC.
    EXPECT_EQ(spots.Read().substr(0, 24 + call.size()), "1234Z,14025.0,20m," + call + ",found");
  }
  // A line that comes in two parts: the spot before it is out already, and it follows its end.
  spots.Send("DX de W3LPL:  14025.0  JA1ABC  CQ  1235Z\nDX de W3LPL:  7010.0  VP2E");
  EXPECT_EQ(spots.Read().substr(0, 30), "1235Z,14025.0,20m,JA1ABC,found");
  spots.Send("AA  CQ  1236Z\n");
  // The input was cut inside the call. "VP2E" alone is a valid prefix of Anguilla, so reading the
  // half line too early would give a wrong call and no error.
  EXPECT_EQ(spots.Read().substr(0, 29), "1236Z,7010.0,40m,VP2EAA,found");
  spots.Finish();
}

// The node's login prompt has no line end: it is shown at once, so the operator sees what to
// type; the echo of the call ends its line. A node with beeps and sh/dx are read.
TEST(CalcSpots, APromptIsShownAtOnceAndBeepingNodesAreRead) {
  LoopFiles files;
  PipedSpots spots(files, {"spots", "--ssn", "100"});
  spots.Send("Welcome\r\nPlease enter your call: ");
  EXPECT_EQ(spots.Read(), "Welcome");
  // The prompt has no line end, so a plain Read would wait for one until its time ran out.
  EXPECT_EQ(spots.Read(false), "Please enter your call: ");
  spots.Send("W1AW\r\nDX de  W3LPL:\t14025.0  JA1ABC  CQ  1234Z\a\r\n");
  // Only the echo comes now. The prompt was written already and must not be repeated when its line
  // is completed.
  EXPECT_EQ(spots.Read(), "W1AW");
  EXPECT_EQ(spots.Read().substr(0, 38), "1234Z    14025.0  20m    JA1ABC       ");
  // The sh/dx form puts the frequency first, has a date before the time and names the spotter last
  // in angle brackets.
  spots.Send("  7005.0  VP2EAA  5-Jan-2027 0102Z  up 1  <K1TTT>\n");
  EXPECT_EQ(spots.Read().substr(0, 38), "0102Z     7005.0  40m    VP2EAA       ");
  spots.Send("DX de W3LPL:  136.0  JA1ABCDEFGHIJK/P  LF  1235Z\n");
  // A call longer than its column of 12 is cut to 11 characters with "+" after them, which keeps
  // the columns after it in place. 136.0 kHz is just above the lower limit of 135.7.
  EXPECT_EQ(spots.Read().substr(0, 38), "1235Z      136.0  2200m  JA1ABCDEFGH+ ");
  spots.Finish();
}

// With --keep-solar the node's WWV and WCY lines go into Solar.dat, each under the writers' lock.
TEST(CalcSpots, WwvAndWcyLinesAreKeptInSolarDat) {
  LoopFiles files;
  const std::string lines =
      "WWV de W0MU <18>:   SFI=150, A=5, K=2, No Storms -> No Storms\n"
      "DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z\n"
      "WCY de DK0WCY-1 <19> : K=3 expK=0 A=9 R=69 SFI=148 SA=low GMF=act Au=no\n";
  // --dir decides where Solar.dat is kept, so it has to be the test's own directory in the runs
  // that write and in the one that reads.
  const auto inDirectory = [&](std::vector<std::string> options) {
    options.insert(options.begin(), {"--dir", files.directory.Path("")});
    return files.With(options);
  };
  const CalcResult ignored = RunCalcWith(inDirectory({"spots", "--ssn", "100"}), lines);
  ASSERT_EQ(ignored.status, 0) << ignored.err;
  // The lines alone must not create the file; only the option does.
  EXPECT_FALSE(std::filesystem::exists(files.directory.Path("Solar.dat")));
  const CalcResult kept = RunCalcWith(inDirectory({"spots", "--ssn", "100", "--keep-solar"}), lines);
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_EQ(OutputLines(kept.out).at(0), "WWV de W0MU <18>:   SFI=150, A=5, K=2, No Storms -> No Storms");
  const CalcResult shown = RunCalcWith(inDirectory({"--csv", "solar"}));
  ASSERT_EQ(shown.status, 0) << shown.err;
  // The node's lines carry no date, so the date cannot be written out here. It is taken from the
  // last row, and the comparison then requires all three rows to have the same one.
  const std::string date = shown.out.substr(shown.out.rfind(',') + 1, 10);
  // The values are those of the WCY line: 148, 9 and 3 have replaced the 150, 5 and 2 of the WWV
  // line before it.
  EXPECT_EQ(shown.out, "value,text,number,date\r\nflux,148,148," + date + "\r\naIndex,9,9," + date + "\r\nkIndex,3,3," +
                           date + "\r\n");
}

TEST(CalcNeeded, EntitiesTheLogHasNotWorkedWithBandAndConfirmation) {
  LoopFiles files;
  // Returns the first column of the CSV rows, the prefixes, without the header. The summary of the
  // log goes to standard error, so it is handed back separately through err.
  const auto needed = [&](std::vector<std::string> options, std::string* err = nullptr) {
    options.insert(options.begin(), {"--csv", "needed", "--log", files.directory.Path("log.adi")});
    const CalcResult result = RunCalcWith(files.With(options));
    EXPECT_EQ(result.status, 0) << result.err;
    if (err != nullptr) *err = result.err;
    std::vector<std::string> prefixes;
    for (const std::string& line : OutputLines(result.out)) prefixes.push_back(line.substr(0, line.find(',')));
    prefixes.erase(prefixes.begin());
    return prefixes;
  };
  std::string err;
  EXPECT_EQ(needed({}, &err), (std::vector<std::string>{"VP9", "DL"}));
  EXPECT_EQ(err, "tarvolin-calc: " + files.directory.Path("log.adi") + ": 2 records read, 2 used, 0 skipped\n");
  // With a band only contacts on that band count. Japan was worked on 20m and so is needed on 40m,
  // while Anguilla is not.
  EXPECT_EQ(needed({"--band", "40m"}), (std::vector<std::string>{"JA", "VP9", "DL"}));
  // Only Japan's record has qsl_rcvd Y, so Anguilla is needed again and its record is counted as
  // not confirmed.
  EXPECT_EQ(needed({"--confirmed"}, &err), (std::vector<std::string>{"VP2E", "VP9", "DL"}));
  EXPECT_NE(err.find("1 not confirmed (--confirmed)"), std::string::npos) << err;

  // The text names each with its path from home and the next gray-line window of both ends,
  // the one grayline-path gives first from now.
  const CalcResult text = RunCalcWith(files.With({"needed", "--log", files.directory.Path("log.adi")}));
  const std::vector<std::string> lines = OutputLines(text.out);
  // Two entities are left, Bermuda and Germany, with three lines above them.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "2 of 4 entities not worked");
  EXPECT_EQ(lines[2], "Prefix  Cont  Bearing   Distance  Next gray line, both ends (UTC)  Entity");
  EXPECT_EQ(lines[3].substr(0, 38), "VP9     NA    130 deg     780 mi  2023");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 9), "  Bermuda");
  const CalcResult path = RunCalcWith(files.With({"--csv", "grayline-path", "home", ":VP9ZZ", "--days", "8"}));
  std::string next;  // the first window that has not ended at 12:00 UTC, the time of the run
  for (const std::string& window : OutputLines(path.out)) {
    // Data rows begin with the year, so '2' leaves out the header. The start takes 17 characters
    // and a comma, so the end begins at 18. ISO times of equal length sort as text in order of
    // time, which makes the string comparison enough.
    if (next.empty() && window[0] == '2' && window.substr(18, 17) > "2023-06-15T12:00Z") next = window;
  }
  ASSERT_FALSE(next.empty()) << path.out;
  // CSV writes 2023-06-15T21:05Z where the text has "2023-06-15 21:05", hence the date and the
  // time are cut out separately.
  EXPECT_NE(lines[3].find(next.substr(0, 10) + " " + next.substr(11, 5) + " for 18 min"), std::string::npos)
      << lines[3];

  const CalcResult missing = RunCalcWith(files.With({"needed", "--log", files.directory.Path("none.adi")}));
  // A log that cannot be opened gives status 1, where wrong arguments give 2.
  EXPECT_EQ(missing.status, 1);
}

TEST(CalcNeeded, AWindowWithLessThanAMinuteLeftIsNotTheNextOne) {
  LoopFiles files;
  const CalendarDate today{6, 15, 2023};
  // Home (40 N 75 W) and Bermuda, as needed takes them from Config.dat and the country file.
  const std::vector<GrayLineWindow> windows =
      GrayLineWindowsFrom({DegToRad(40.0f), DegToRad(75.0f)}, {DegToRad(32.32f), DegToRad(64.73f)}, today, 8);
  // The test needs a first window to run out and a second to follow it.
  ASSERT_GE(windows.size(), 2u);
  const long endOfTheFirst = std::lround(windows[0].end * 3600);  // seconds after 00:00 UTC
  const auto nextWindow = [&](long secondsBeforeTheEnd) {
    CalcSession session;
    session.today = today;
    session.dataSources.option = ".";
    // 1686787200 is 2023-06-15 00:00 UTC in Unix time and has to be the same day as today, because
    // the window times are counted from that midnight.
    session.now = 1686787200 + endOfTheFirst - secondsBeforeTheEnd;
    const CalcResult result =
        RunCalcInProcess(files.With({"--csv", "needed", "--log", files.directory.Path("log.adi")}), "", session);
    EXPECT_EQ(result.status, 0) << result.err;
    for (std::string line : OutputLines(result.out)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();  // CSV rows end in CR LF
      // The last two columns are the start and the minutes. The inner rfind gives the last comma,
      // the outer one the comma before it, and the text after that is returned.
      if (line.rfind("VP9,", 0) == 0) return line.substr(line.rfind(',', line.rfind(',') - 1) + 1);
    }
    // A text that matches no expected value, so a missing row shows up as a readable difference.
    return std::string("no VP9 line");
  };
  // 20 s left of the first window: the next is the second, not a window of "0 min".
  EXPECT_EQ(nextWindow(20), MomentText(today, windows[1].start, true) + "," +
                                std::to_string(WholeMinutes(windows[1].end - windows[1].start)));
  // 2 minutes left: what is left of the first.
  EXPECT_EQ(nextWindow(120), MomentText(today, double(endOfTheFirst - 120) / 3600, true) + ",2");
}

TEST(CalcGrayLinePath, WindowsOfTwoPlacesInEachForm) {
  LoopFiles files;
  // A four-character locator stands for the middle of its square: FN20 covers 40 to 41 N and 76 to
  // 74 W, so the position is 40.50 N 75.00 W. The year is that of the run, 2023.
  const CalcResult text = RunCalcWith({"grayline-path", "FN20", "PM95", "--date", "12-21", "--days", "2"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out,
            "Gray line at both ends, FROM 40.50 N., 75.00 W., TO 35.50 N., 139.00 E.\n"
            "2 days from 2023-12-21 (UTC)\n\n"
            "Start (UTC)       End (UTC)         Length   FROM     TO\n"
            "2023-12-21 21:31  2023-12-21 21:53   22 min  sunset   sunrise\n"
            "2023-12-22 21:32  2023-12-22 21:54   22 min  sunset   sunrise\n");
  const CalcResult json = RunCalcWith({"--json", "grayline-path", "FN20", "PM95", "--date", "12-21", "--days", "1"});
  const nlohmann::json document = nlohmann::json::parse(json.out);
  EXPECT_EQ(document["windows"][0]["start"], "2023-12-21T21:31Z");
  EXPECT_EQ(document["windows"][0]["to"], "sunrise");
  // The number of days has to be at least one.
  EXPECT_EQ(RunCalcWith({"grayline-path", "FN20", "PM95", "--days", "0"}).status, 2);
  // --date takes YYYY-MM-DD as every --date does, and then no --year beside it.
  const CalcResult iso = RunCalcWith({"grayline-path", "FN20", "PM95", "--date", "2023-12-21", "--days", "2"});
  EXPECT_EQ(iso.status, 0) << iso.err;
  EXPECT_EQ(iso.out, text.out);
  // The year is refused even when it equals the one in the date.
  EXPECT_EQ(RunCalcWith({"grayline-path", "FN20", "PM95", "--date", "2023-12-21", "--year", "2023"}).status, 2);
}

const std::string kAlert =
    ":Product: Geophysical Alert Message wwv.txt\n"
    ":Issued: 2023 Jun 14 2105 UTC\n"
    "# Prepared by the US Dept. of Commerce, NOAA, Space Weather Prediction Center\n"
    "#\n"
    "Solar-terrestrial indices for 14 June follow.\n"
    "Solar flux 163 and estimated planetary A-index 12.\n"
    "The estimated planetary K-index at 2100 UTC on 14 June was 2.67.\n";

// Two days, so that a reader taking the first row would give 158 and not the 161 of the last.
const std::string kDailyData =
    ":Product: Daily Solar Data            DSD.txt\n"
    ":Issued: 0225 UT 10 Jun 2023\n"
    "#  Date     10.7cm Number  Hemis. Regions Field  Flux   C  M  X  S  1  2  3\n"
    "#---------------------------------------------------------------------------\n"
    "2023 06 08  158    120     1040      2     -999   C1.1   7  0  0  8  0  0  0\n"
    "2023 06 09  161    131     1100      1     -999   C1.2   5  1  0  6  0  0  0\n";

TEST(CalcSolar, BulletinsAreKeptAndTheForecastsUseThem) {
  TempDirectory directory;
  // The runs below name no directory, so Config.dat and Solar.dat are those of the directory the
  // test works in.
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  // The daily table gives the flux of its last day; the alert the flux, A and K.
  CalcResult result = RunCalcWith({"solar", "-"}, kDailyData);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Solar flux 161 on 2023-06-09\n");
  // From June 9 to the run's day, June 15, are 6 days. The bulletin is stored all the same; its
  // age is only reported.
  EXPECT_EQ(result.err,
            "tarvolin-calc: the solar flux of Solar.dat is for 2023-06-09, 6 days ago: more than 3 days old\n");
  directory.Write("wwv.txt", kAlert);
  result = RunCalcWith({"solar", directory.Path("wwv.txt")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Solar flux 163 on 2023-06-14\nA index 12 on 2023-06-14\nK index 2.67 on 2023-06-14\n");
  // The flux row of June 9 is replaced, not added to: one row for each kind of value, ending in CR
  // LF.
  EXPECT_EQ(directory.Read("Solar.dat"),
            "\"flux\",\"163\",\"2023-06-14\"\r\n\"a\",\"12\",\"2023-06-14\"\r\n\"k\",\"2.67\",\"2023-06-14\"\r\n");
  // An older bulletin changes nothing; the forecast takes the kept flux and says nothing of its age.
  EXPECT_EQ(RunCalcWith({"solar", "-"}, kDailyData).out, result.out);
  // No --flux is given, so the 163 in the heading can only come from Solar.dat. It is one day old
  // and needs no warning.
  const CalcResult forecast = RunCalcWith({"forecast", "home", "51.5,.1", "--date", "06-15"});
  ASSERT_EQ(forecast.status, 0) << forecast.err;
  EXPECT_EQ(forecast.err, "");
  EXPECT_EQ(OutputLines(forecast.out)[0], "Date is Jun 15         Solar Flux is 163         Sunspot Number is 119");

  // A bulletin without a flux, or that is no bulletin: status 2 and Solar.dat unchanged.
  const std::string before = directory.Read("Solar.dat");
  std::string noFlux = kAlert;
  // 14 is the length of "Solar flux 163". The dashes keep the sentence in place with no number in
  // it.
  noFlux.replace(noFlux.find("Solar flux 163"), 14, "Solar flux ---");
  for (const std::string& bulletin : {noFlux, std::string("just some text\n")}) {
    const CalcResult refused = RunCalcWith({"solar", "-"}, bulletin);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_EQ(directory.Read("Solar.dat"), before);
  }
  // A missing value: the alert without its K line keeps the K index there was.
  std::string noK = kAlert;
  // The K sentence is the last of the alert, so erasing to the end removes nothing else.
  noK.erase(noK.find("The estimated"));
  // The first "14 June" is in the line on the indices, as the issue line writes "Jun 14". Values
  // are dated one by one: flux and A move to June 15, and the kept K index stays at June 14.
  noK.replace(noK.find("14 June"), 7, "15 June");
  result = RunCalcWith({"solar", "-"}, noK);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "Solar flux 163 on 2023-06-15\nA index 12 on 2023-06-15\nK index 2.67 on 2023-06-14\n");
}

// A bulletin dated in the future would make every real one after it "older"; a value the
// forecasts refuse would make each of them fail. Either is refused and Solar.dat stays.
TEST(CalcSolar, AFutureBulletinOrAValueTheForecastsRefuseIsNotKept) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  // Solar.dat must hold something first, or "unchanged" could not be told from "never written".
  ASSERT_EQ(RunCalcWith({"solar", "-"}, kDailyData).status, 0);
  const std::string before = directory.Read("Solar.dat");
  // Works on a copy and changes the first occurrence. When the text is not found, replace throws,
  // so a later change to a bulletin cannot leave a case silently unaltered.
  const auto changed = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  // The issue line supplies the year and the sentences the day, so all three are changed together
  // to make one consistent future bulletin.
  std::string future = changed(kAlert, "2023 Jun 14", "2099 Jun 15");
  future = changed(future, "14 June follow", "15 June follow");
  future = changed(future, "on 14 June", "on 15 June");
  const struct {
    std::string bulletin;
    std::string message;
  } cases[] = {
      {future, "the bulletin is for 2099-06-15, more than a day after today, 2023-06-15"},
      {changed(kAlert, "Solar flux 163", "Solar flux 0"), "the bulletin's solar flux \"0\" is outside 65 ... 350"},
      {changed(kAlert, "Solar flux 163", "Solar flux 10000"),
       "the bulletin's solar flux \"10000\" is outside 65 ... 350"},
      {changed(kAlert, "A-index 12", "A-index 1000"), "the bulletin's A index \"1000\" is outside 0 ... 400"},
      {changed(kDailyData, "2023 06 09  161", "2023 06 09  9999"),
       "the bulletin's solar flux \"9999\" is outside 65 ... 350"},
  };
  for (const auto& c : cases) {
    const CalcResult refused = RunCalcWith({"solar", "-"}, c.bulletin);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "tarvolin-calc: FILE: " + c.message + "; Solar.dat is unchanged\n");
    // Checked after every case, as a refusal must not leave a partly updated file.
    EXPECT_EQ(directory.Read("Solar.dat"), before);
  }
  // The real bulletin after them is kept, and the forecast takes its flux.
  ASSERT_EQ(RunCalcWith({"solar", "-"}, kAlert).status, 0);
  // Shows that the refused bulletin of 2099 left no later date behind that would have shut this
  // one out.
  const CalcResult forecast = RunCalcWith({"forecast", "home", "51.5,.1", "--date", "06-15"});
  ASSERT_EQ(forecast.status, 0) << forecast.err;
  EXPECT_EQ(OutputLines(forecast.out)[0], "Date is Jun 15         Solar Flux is 163         Sunspot Number is 119");
}

TEST(CalcSolar, ALinkedSolarFileIsSavedThroughToItsFile) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  std::filesystem::create_directory(directory.Path("kept"));
  // The target is relative to the link's own directory and does not exist yet, so the first save
  // has to create the file behind the link.
  std::filesystem::create_symlink("kept/solar.txt", directory.Path("Solar.dat"));
  ASSERT_EQ(RunCalcWith({"solar", "-"}, kAlert).status, 0);
  // Writing a new file and renaming it over Solar.dat would have replaced the link; it must still
  // be one.
  EXPECT_TRUE(std::filesystem::is_symlink(directory.Path("Solar.dat")));
  EXPECT_EQ(directory.Read("kept/solar.txt"),
            "\"flux\",\"163\",\"2023-06-14\"\r\n\"a\",\"12\",\"2023-06-14\"\r\n\"k\",\"2.67\",\"2023-06-14\"\r\n");
  // The next save keeps the previous file as the backup beside the file, named after it, as for
  // Dx.dat.
  std::string later = kAlert;
  // The longer search text picks the line on the indices; only its first 7 characters, the date,
  // are replaced.
  later.replace(later.find("14 June follow"), 7, "15 June");
  ASSERT_EQ(RunCalcWith({"solar", "-"}, later).status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(directory.Path("Solar.dat")));
  EXPECT_FALSE(directory.Exists("Solar.BAK"));
  // The backup holds the first save, dated June 14, and takes its name from the file behind the
  // link.
  EXPECT_EQ(directory.Read("kept/solar.BAK"),
            "\"flux\",\"163\",\"2023-06-14\"\r\n\"a\",\"12\",\"2023-06-14\"\r\n\"k\",\"2.67\",\"2023-06-14\"\r\n");
  EXPECT_NE(directory.Read("kept/solar.txt").find("2023-06-15"), std::string::npos);
}

TEST(CalcSolar, OldOrMissingSolarDataIsSaid) {
  TempDirectory directory;
  directory.WorkInside();
  directory.Write("Config.dat", kConfig);
  const CalcResult none = RunCalcWith({"radial", "home", "--hops", "2", "--date", "06-15"});
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("got neither, and no solar flux is kept in Solar.dat"), std::string::npos) << none.err;
  // Asking for the stored values when there are none gives status 1; the radial run above, short
  // of an input, gives 2.
  EXPECT_EQ(RunCalcWith({"solar"}).status, 1);
  directory.Write("Solar.dat", "\"flux\",\"120\",\"2023-06-11\"\r\n");
  const CalcResult old = RunCalcWith({"radial", "home", "--hops", "2", "--date", "06-15"});
  ASSERT_EQ(old.status, 0) << old.err;
  EXPECT_EQ(old.err,
            "tarvolin-calc: the solar flux of Solar.dat is for 2023-06-11, 4 days ago: more than 3 days old\n");
  // June 12 is exactly 3 days before the run's day and is not yet old; June 11 above, at 4 days,
  // is.
  directory.Write("Solar.dat", "\"flux\",\"120\",\"2023-06-12\"\r\n");
  EXPECT_EQ(RunCalcWith({"radial", "home", "--hops", "2", "--date", "06-15"}).err, "");
}

}  // namespace

namespace {

// forecast --signal: the chart, one CSV row per hour and band, the JSON members; no NaN or
// infinity anywhere, a band without a mode empty; bad station input and the classic model one
// line and status 2.
TEST(CalcSignal, ForecastSignalInEveryFormAndItsRefusals) {
  // The refusals below copy this list and add to it. The model has to stay at index 10, where the
  // classic case replaces it.
  const std::vector<std::string> path = {"forecast", "42.36,71.06", "35.68,-139.69", "--ssn",   "100", "--date",
                                         "01-15",    "--year",      "2027",          "--model", "itu", "--signal"};
  const CalcResult text = RunCalcWith(path);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("\n160 m "), std::string::npos);
  EXPECT_NE(text.out.find("REL by band and UTC hour"), std::string::npos);
  std::vector<std::string> csvArguments = path;
  csvArguments.insert(csvArguments.begin(), "--csv");
  const CalcResult csv = RunCalcWith(csvArguments);
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = OutputLines(csv.out);
  // The header and 9 bands for each of 24 hours: 217 rows.
  ASSERT_EQ(rows.size(), 1u + 24 * 9);
  EXPECT_EQ(rows[0].rfind("utc_hour,band_mhz,band,muf,fot,luf_mhz,snr_dbhz,snr_db,rel,open,mode", 0), 0u);
  std::vector<std::string> jsonArguments = path;
  jsonArguments.insert(jsonArguments.begin(), "--json");
  const CalcResult json = RunCalcWith(jsonArguments);
  ASSERT_EQ(json.status, 0) << json.err;
  const nlohmann::json document = nlohmann::json::parse(json.out);
  ASSERT_EQ(document["signal"]["hours"].size(), 24u);
  const nlohmann::json& band = document["signal"]["hours"][0]["bands"][4];
  EXPECT_EQ(band["band"], "20 m");
  EXPECT_TRUE(band["rel"].is_number());
  EXPECT_EQ(band["open"], band["rel"].get<double>() >= 0.5);
  // The CSV's REL of an hour and band is the JSON's.
  for (std::size_t h = 0; h < 24; ++h) {
    for (std::size_t b = 0; b < 9; ++b) {
      // Rows run through the bands within an hour: hour 2 and band 4 are at 1 + 18 + 4 = 23.
      const std::string& row = rows[1 + h * 9 + b];
      std::vector<std::string> fields;
      std::istringstream in(row);
      for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
      const nlohmann::json& member = document["signal"]["hours"][h]["bands"][b];
      // A band without a mode is null in JSON and an empty field in CSV. Column 8 is rel, as the
      // header checked above shows.
      if (member["rel"].is_null()) {
        EXPECT_EQ(fields.at(8), "");
      } else {
        // The leading 0 does not change a number, and it makes an empty field read as 0 where stod
        // would throw and end the test.
        EXPECT_NEAR(std::stod("0" + fields.at(8)), member["rel"].get<double>(), 1e-9);
      }
    }
  }
  for (const std::string& out : {text.out, csv.out, json.out}) {
    // The whole output is searched, so a heading or note containing "inf" or "nan" within a word
    // would fail here too.
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_EQ(out.find("inf"), std::string::npos);
  }
  // --bands then names the bands open by REL.
  std::vector<std::string> withBands = path;
  withBands.push_back("--bands");
  EXPECT_NE(RunCalcWith(withBands).out.find("Bands open by REL"), std::string::npos);

  const std::vector<std::vector<std::string>> refused = {{"--power", "0"},          {"--tx-gain", "40"},
                                                         {"--antenna", "dipole:0"}, {"--noise", "loud"},
                                                         {"--mode", "psk"},         {"--reliability", "100"}};
  for (const std::vector<std::string>& option : refused) {
    std::vector<std::string> arguments = path;
    arguments.insert(arguments.end(), option.begin(), option.end());
    const CalcResult bad = RunCalcWith(arguments);
    // A bad station value must stop the run, not fall back to a default.
    EXPECT_EQ(bad.status, 2) << option[0];
    EXPECT_EQ(OutputLines(bad.err).size(), 1u) << bad.err;
    EXPECT_NE(bad.err.find(option[0] + ": expected"), std::string::npos) << bad.err;
  }
  std::vector<std::string> classic = path;
  classic[10] = "classic";
  const CalcResult refusedModel = RunCalcWith(classic);
  EXPECT_EQ(refusedModel.status, 2);
  EXPECT_NE(refusedModel.err.find("--signal: needs --model itu"), std::string::npos) << refusedModel.err;
}

TEST(CalcSignal, RadialSignalGivesTheRelOfOneBandOnEveryBearing) {
  const CalcResult csv = RunCalcWith({"--csv", "radial", "42.36,71.06", "--ssn", "100", "--date", "01-15", "--hour",
                                      "14", "--hops", "2", "--model", "itu", "--signal", "--band", "20m"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = OutputLines(csv.out);
  // The header and 36 bearings.
  ASSERT_EQ(rows.size(), 37u);
  EXPECT_NE(rows[0].find("band_mhz,rel,open"), std::string::npos);
  EXPECT_NE(rows[1].find(",14,"), std::string::npos);
  const CalcResult bad = RunCalcWith(
      {"radial", "42.36,71.06", "--ssn", "100", "--hops", "2", "--model", "itu", "--signal", "--band", "11m"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--band: expected"), std::string::npos) << bad.err;
}

}  // namespace
