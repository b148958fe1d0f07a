/*
 * Runs the path forecast from its first prompt to its result on scripted keys and compares the
 * captured screens, the beeps and the printed items with literal text or with the calculator's own
 * output. A run goes through flux, date, transmitter and receiver in that order, and the helpers
 * queue their keys in the same order before the screen starts. When the keys run out at the
 * result, the last captured screen is the one to check; when Esc ends the run, the live screen is
 * checked instead.
 */
#include "screens/propagation/show_path_forecast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "screens/propagation/forecast_fixture.h"
#include "support/calc_in_process.h"
#include "support/prefix_tables.h"

namespace {

// Run takes a plain function pointer without arguments, so the direction flag is bound in these
// two wrappers.
void ShortPath() { ShowPathForecast(false); }
void LongPath() { ShowPathForecast(true); }

constexpr int kFluxRow = 10;  // the prompt row of every entry field

// Flux, today's date, and the two ends typed as latitude and longitude.
void EnterPath(ForecastFixture& f, const std::string& flux, const std::vector<std::string>& ends) {
  // The ends are transmitter latitude and longitude, then receiver latitude and longitude, so four
  // strings must be given. West longitudes are positive: "118" is shown as 118.00 W. The lone
  // Enter after the flux accepts today's date, which the fixture sets to March 16, 2023.
  f.Type({flux});
  f.Keys({kEnterKey});
  f.LatLon(ends[0], ends[1]);
  f.LatLon(ends[2], ends[3]);
}

void EnterWorkedPath(ForecastFixture& f) { EnterPath(f, "150", {"34", "118", "51.5", ".1"}); }

TEST(ShowPathForecast, WorkedPathFillsEveryRowAndColumn) {
  ForecastFixture f;
  EnterWorkedPath(f);
  // True means the screen was still waiting for a key at the result, so the last captured screen
  // holds the finished forecast.
  EXPECT_TRUE(f.Run(ShortPath));
  // MUF and FOT of hour 0 in row 14 at columns 12 and 19, hour 7 in row 21, hour 15 in row 21
  // at 38 and 45, hour 19 in row 17 at 64 and 71.
  EXPECT_EQ(f.Text(1, 25), R"(╒══════════════════════════════════════════════════════════════════════════════╕
│   Date is Mar 16         Solar Flux is 150         Sunspot Number is 104     │
│                                                                              │
│   From Latitude 34.00 N., Longitude 118.00 W.                                │
│   Sunrise = 14:05:09 UTC     Sunset = 01:56:17 UTC                           │
│                                                                              │
│   To Latitude 51.50 N., Longitude .10 W.                                     │
│   Sunrise = 06:17:23 UTC     Sunset = 18:00:51 UTC                           │
│                                                                              │
│   Distance =  5,437 Statute Miles                Beam Heading = 34 Degrees   │
│                                                                              │
│    UTC    MUF    FOT         UTC    MUF    FOT         UTC    MUF    FOT     │
│                                                                              │
│   00:00   11.4    8.8       08:00   10.4    7.6       16:00   29.5   23.1    │
│   01:00   10.5    8.2       09:00    9.5    7.1       17:00   27.6   21.7    │
│   02:00   10.9    8.6       10:00    8.7    6.5       18:00   24.7   19.5    │
│   03:00   10.9    8.7       11:00    9.0    6.8       19:00   18.7   14.8    │
│   04:00   10.3    8.4       12:00   11.1    8.5       20:00   13.7   10.9    │
│   05:00   10.0    7.9       13:00   11.0    8.5       21:00   12.2    9.6    │
│   06:00    8.8    6.8       14:00   21.5   16.6       22:00   11.6    9.1    │
│   07:00    8.7    6.6       15:00   29.9   23.3       23:00   11.4    8.9    │
│                                                                              │
│   Hop Length is 1812 Miles                       Path Length is 3 hops       │
│                        (A)nother    < ESC > to Exit                          │
╘══════════════════════════════════════════════════════════════════════════════╛)");
  EXPECT_EQ(f.Beeps(), 0);
}

// The worked path again, converted at 1.609344 km to the mile: 5,437 miles become 8,750 km and a
// hop of 1812 miles becomes 2916 km.
TEST(ShowPathForecast, WithKilometresTheDistanceAndHopLengthAreInKilometres) {
  ForecastFixture f;
  f.WithPrinter();
  State().kilometres = true;
  EnterWorkedPath(f);
  f.Keys({"P"});
  EXPECT_TRUE(f.Run(ShortPath));
  // "Beam Heading" and "Path Length" in the columns they have with miles (52 and 52).
  const std::string distance = "Distance =  8,750 km" + std::string(27, ' ') + "Beam Heading = 34 Degrees";
  // "km" is shorter than the mile units, so the gap grows to hold the right half in place: 20 + 27
  // characters above and 21 + 26 here both make 47, and 47 characters from column 5 lead to column
  // 52.
  const std::string hops = "Hop Length is 2916 km" + std::string(26, ' ') + "Path Length is 3 hops";
  EXPECT_EQ(f.Text(10, 10), "│   " + distance + "   │");
  EXPECT_EQ(f.Text(23, 23), "│   " + hops + "       │");
  const std::vector<std::string> printed = f.session.platform.PrintedLines();
  // The printer gets the same strings as the screen, without the frame, and one time each.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), distance), 1);
  EXPECT_EQ(std::count(printed.begin(), printed.end(), hops), 1);
}

// The two distances add up to the full circle, 1,314 + 23,559 = 24,873 miles, and the headings
// differ by 180 degrees. The hop length is the distance divided by the hops with the fraction cut
// off: 23,559 / 10 is shown as 2355, not 2356.
TEST(ShowPathForecast, LongPathTakesTheOtherWayRound) {
  const struct {
    void (*screen)();
    const char* distance;
    const char* hops;
  } cases[] = {
      {ShortPath, "Distance =  1,314 Statute Miles                Beam Heading = 293 Degrees",
       "Hop Length is 1314 Miles                       Path Length is 1 hops"},
      {LongPath, "Distance = 23,559 Statute Miles                Beam Heading = 113 Degrees",
       "Hop Length is 2355 Miles                       Path Length is 10 hops"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hops);
    ForecastFixture f;
    EnterPath(f, "150", {"40", "75", "45", "100"});
    EXPECT_TRUE(f.Run(c.screen));
    // The row is read up to the frame, so it is cut to the length of the expected text to leave
    // out the blanks after it.
    EXPECT_EQ(f.Text(10, 10, 5, 79).substr(0, std::string(c.distance).size()), c.distance);
    EXPECT_EQ(f.Text(23, 23, 5, 79).substr(0, std::string(c.hops).size()), c.hops);
  }
}

// The same June date gives daylight in the north and darkness in the south, and December turns the
// north pole dark. The poles themselves are included because they are the limits of the latitude
// range.
TEST(ShowPathForecast, PolarEndsHaveNoSunriseOrSunset) {
  const struct {
    const char* month;
    const char* latitude;
    const char* date;
    const char* sunLine;
  } cases[] = {
      {"6", "70", "Date is Jun 25", "24 Hour Daylight at this Latitude"},
      {"6", "-70", "Date is Jun 25", "24 Hour Darkness at this Latitude"},
      {"6", "90", "Date is Jun 25", "24 Hour Daylight at this Latitude"},
      {"12", "90", "Date is Dec 25", "24 Hour Darkness at this Latitude"},
      {"6", "-90", "Date is Jun 25", "24 Hour Darkness at this Latitude"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date + std::string(" at ") + c.latitude);
    ForecastFixture f;
    f.Type({"150"});
    // C changes the date instead of accepting it. Month and day are then typed, and the Enter
    // after them accepts the new date.
    f.Keys({"C"});
    f.Type({c.month, "25"});
    f.Keys({kEnterKey});
    f.LatLon(c.latitude, "118");
    f.LatLon("51.5", ".1");
    EXPECT_TRUE(f.Run(ShortPath));
    EXPECT_EQ(f.Text(2, 2, 5, 18), c.date);
    // Columns 5 to 79 are 75 characters. The message has 33, so 42 blanks must follow, which also
    // proves that no part of a sunrise or sunset time is left in the row.
    EXPECT_EQ(f.Text(5, 5, 5, 79), c.sunLine + std::string(75 - std::string(c.sunLine).size(), ' '));
    // The receiver stays at 51.5 N, so its row must still show times: the polar message belongs to
    // one end and not to the whole path.
    EXPECT_EQ(f.Text(8, 8, 5, 14), "Sunrise = ");
  }
}

TEST(ShowPathForecast, BadFluxBeepsAndAsksAgain) {
  ForecastFixture f;
  // The five refused entries bring one beep each, and 350, the upper limit itself, is accepted as
  // the sixth.
  f.Type({"A", ".", "-", "64", "351", "350"});
  f.Keys({kEnterKey});
  f.LatLon("34", "118");
  f.LatLon("51.5", ".1");
  EXPECT_TRUE(f.Run(ShortPath));
  EXPECT_EQ(f.Beeps(), 5);
  EXPECT_EQ(f.Text(2, 2, 5, 74), "Date is Mar 16         Solar Flux is 350         Sunspot Number is 290");
}

// Equal ends bring one beep and a return to the transmitter menu, so both ends are typed again,
// not just the receiver. The usual 5,437 miles prove that the second pair was used.
TEST(ShowPathForecast, TheSamePlaceAtBothEndsIsChosenAgain) {
  ForecastFixture f;
  EnterPath(f, "150", {"34", "118", "34", "118"});
  f.LatLon("34", "118");
  f.LatLon("51.5", ".1");
  EXPECT_TRUE(f.Run(ShortPath));
  EXPECT_EQ(f.Beeps(), 1);
  EXPECT_TRUE(f.Shows(f.Text(10, 10), "Distance =  5,437 Statute Miles"));
}

// The Esc of each step ends the forecast with the work area cleared.
TEST(ShowPathForecast, EscAtEachStep) {
  // Each entry queues just enough keys to reach its step, and the Esc added afterwards is then the
  // key read there.
  const struct {
    const char* step;
    void (*before)(ForecastFixture&);  // keys up to the step
  } cases[] = {
      {"flux", [](ForecastFixture&) {}},
      {"date", [](ForecastFixture& f) { f.Type({"150"}); }},
      {"transmitter menu",
       [](ForecastFixture& f) {
         f.Type({"150"});
         f.Keys({kEnterKey});
       }},
      {"receiver menu",
       [](ForecastFixture& f) {
         f.Type({"150"});
         // The first Enter accepts the date and the second takes the first item of the transmitter
         // menu, which leads on to the receiver menu.
         f.Keys({kEnterKey, kEnterKey});
       }},
      {"result", EnterWorkedPath},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    ForecastFixture f;
    c.before(f);
    f.Keys({kEscapeKey});
    EXPECT_FALSE(f.Run(ShortPath));
    // This looks at the live screen, since the work area is cleared after the last key read and no
    // captured screen can show it.
    EXPECT_TRUE(f.WorkAreaBlank());
  }
}

TEST(ShowPathForecast, AnotherStartsAgainFromTheFluxAndOtherKeysBeep) {
  ForecastFixture f;
  EnterWorkedPath(f);
  // The lower-case "a" must work like "A". If it were refused there would be a fourth beep and the
  // result would still be on the screen.
  f.Keys({"P", "X", ExtendedKeyText(kScanDown), "a"});
  EXPECT_TRUE(f.Run(ShortPath));
  EXPECT_EQ(f.Beeps(), 3);  // P without a printer, X and Down
  EXPECT_TRUE(f.session.platform.Printed().empty());
  EXPECT_TRUE(f.Shows(f.Text(kFluxRow, kFluxRow), "Solar Flux (65 to 350):"));
}

// Where the page breaks fall among the printed items: the number of report lines before each.
std::vector<std::size_t> LinesBeforeBreaks(const std::vector<PrintedItem>& printed) {
  // The count runs on from the first item and does not restart at a break: 63 lines, a break and
  // 21 more lines give {63}.
  std::vector<std::size_t> positions;
  std::size_t lines = 0;
  for (const PrintedItem& item : printed) {
    if (item.pageBreak) {
      EXPECT_EQ(item.text, "\f");
      positions.push_back(lines);
    } else {
      ++lines;
    }
  }
  return positions;
}

// Blank lines count too, including the one that closes a report, so three reports make 63 lines.
constexpr std::size_t kReportLines = 21;

TEST(ShowPathForecast, PrintedReportLinesAndColumns) {
  ForecastFixture f;
  f.WithPrinter();
  EnterWorkedPath(f);
  f.Keys({"P"});
  EXPECT_TRUE(f.Run(ShortPath));
  // The last captured screen belongs to the read that found no key left, so the one before it is
  // the screen at which P was pressed. After printing, the prompt no longer offers (P)rint and
  // writes Esc in mixed case.
  EXPECT_TRUE(
      f.Shows(f.RowAtKey(f.session.platform.KeyScreens().size() - 2, 24), " (A)nother    (P)rint    < ESC > to Exit "));
  EXPECT_TRUE(f.Shows(f.Text(24, 24), " (A)nother    < Esc > to Exit "));
  const std::vector<std::string> expected = {
      "Date is Mar 16         Solar Flux is 150         Sunspot Number is 104",
      "",
      "From Latitude 34.00 N., Longitude 118.00 W.",
      "Sunrise = 14:05:09 UTC     Sunset = 01:56:17 UTC",
      "To Latitude 51.50 N., Longitude .10 W.",
      "Sunrise = 06:17:23 UTC     Sunset = 18:00:51 UTC",
      "Distance =  5,437 Statute Miles                Beam Heading = 34 Degrees",
      "",
      "     UTC    MUF    FOT         UTC    MUF    FOT         UTC    MUF    FOT",
      "",
      "    00:00   11.4    8.8       08:00   10.4    7.6       16:00   29.5   23.1",
      "    01:00   10.5    8.2       09:00    9.5    7.1       17:00   27.6   21.7",
      "    02:00   10.9    8.6       10:00    8.7    6.5       18:00   24.7   19.5",
      "    03:00   10.9    8.7       11:00    9.0    6.8       19:00   18.7   14.8",
      "    04:00   10.3    8.4       12:00   11.1    8.5       20:00   13.7   10.9",
      "    05:00   10.0    7.9       13:00   11.0    8.5       21:00   12.2    9.6",
      "    06:00    8.8    6.8       14:00   21.5   16.6       22:00   11.6    9.1",
      "    07:00    8.7    6.6       15:00   29.9   23.3       23:00   11.4    8.9",
      "",
      "Hop Length is 1812 Miles                       Path Length is 3 hops",
      "",
  };
  ASSERT_EQ(expected.size(), kReportLines);
  EXPECT_EQ(f.session.platform.PrintedLines(), expected);
  // A single report leaves the page open: the break comes after the third.
  EXPECT_EQ(f.session.platform.PageBreakCount(), 0);
}

TEST(ShowPathForecast, ThreeReportsToAPageCountedAcrossAnotherButNotAcrossCalls) {
  ForecastFixture f;
  f.WithPrinter();
  EnterWorkedPath(f);
  f.Keys({"P", "P", "A"});
  EnterWorkedPath(f);
  f.Keys({"P", "P", kEscapeKey});
  EXPECT_FALSE(f.Run(ShortPath));
  EXPECT_EQ(f.session.platform.PrintedLines().size(), 4 * kReportLines);
  EXPECT_EQ(LinesBeforeBreaks(f.session.platform.Printed()), std::vector<std::size_t>{3 * kReportLines});

  // A new call starts a new page count: its two reports bring no break (a count carried on
  // from the first call would break after the second of them).
  EnterWorkedPath(f);
  f.Keys({"P", "P", kEscapeKey});
  EXPECT_FALSE(f.Run(ShortPath));
  EXPECT_EQ(f.session.platform.PrintedLines().size(), 6 * kReportLines);
  EXPECT_EQ(LinesBeforeBreaks(f.session.platform.Printed()), (std::vector<std::size_t>{3 * kReportLines}));
}

// The first P meets the failing write and the next three print. Had the refused report been
// counted, the break would have come after 42 lines instead of 63.
TEST(ShowPathForecast, AReportThePrinterRefusedIsToldAndNotCounted) {
  ForecastFixture f;
  FirstWriteFails printer;
  f.UsePlatform(printer);
  f.WithPrinter();
  EnterWorkedPath(f);
  f.Keys({"P", "P", "P", "P"});
  // The screen is called directly because the keys are in the replacement platform and not in the
  // session's own. Running out of keys then surfaces here as ProgramEnd.
  EXPECT_THROW(ShortPath(), ProgramEnd);
  const std::vector<Screen>& screens = printer.KeyScreens();
  // Four P keys and the read that found none make five screens at the result. The fourth from the
  // end is the one at the second P, the first to show the outcome of the refused report.
  EXPECT_TRUE(f.Shows(RowText(screens.at(screens.size() - 4), 24), " Printer: Printer.txt: No space left on device "));
  EXPECT_TRUE(f.Shows(RowText(screens.back(), 24), " (A)nother    < Esc > to Exit "));
  // Just the first line was refused, so these 63 lines also show that the rest of that report was
  // not sent after the failure.
  EXPECT_EQ(printer.PrintedLines().size(), 3 * kReportLines);
  EXPECT_EQ(LinesBeforeBreaks(printer.Printed()), std::vector<std::size_t>{3 * kReportLines});
}

TEST(ShowPathForecast, ADamagedDatabaseEntryShowsDashesNeverNaN) {
  ForecastFixture f;
  // The record has NaN for its latitude and a valid longitude of 1.
  FillTable({RecordOf("XX", "Nowhere", 1, "Europe", std::nanf(""), 1)});
  f.Type({"150"});
  f.Keys({kEnterKey});
  f.Pick(3);  // the transmitter from the record browser
  f.Keys({kEnterKey});
  f.Pick(1);  // the receiver at home
  EXPECT_TRUE(f.Run(ShortPath));
  // The table is global and the forecast fixture does not empty it, so the damaged record is
  // removed here. The checks below read captured screens and no longer need it.
  ThePrefixTable() = PrefixTable{};
  const std::string screen = f.Text(2, 23);
  // The search is case-sensitive, so both spellings are listed.
  for (const char* garbled : {"NaN", "nan", "Inf", "inf", "%"})
    EXPECT_EQ(screen.find(garbled), std::string::npos) << garbled;
  // The longitude is still shown as a number. Dashes replace the latitude and, below, the distance
  // and hourly figures that depend on it.
  EXPECT_EQ(f.Text(4, 4, 5, 35), "From Latitude ---, Longitude 1.");
  EXPECT_EQ(f.Text(10, 10, 5, 79).substr(0, 20), "Distance =    --- St");
  EXPECT_EQ(f.Text(14, 14, 5, 23), "00:00    ---    ---");
}

TEST(ShowPathForecast, TheCalculatingWindowReachesTheTerminalBeforeTheWork) {
  ForecastFixture f;
  ShowRecorder recorder;
  f.UsePlatform(recorder);
  EnterWorkedPath(f);
  EXPECT_THROW(ShortPath(), ProgramEnd);
  EXPECT_TRUE(recorder.RanOutOfKeys());
  // Showing the result does not count, because its row 10 holds the distance. The one match must
  // be the window itself, shown without a key read.
  EXPECT_EQ(recorder.calculatingShows, 1);
  // The finished result confirms that the run went past the window and completed the forecast.
  EXPECT_TRUE(f.Shows(RowText(recorder.KeyScreens().back(), 23), "Path Length is 3 hops"));
}

}  // namespace

namespace {

// The lines tarvolin-calc writes for a command, one string each.
std::vector<std::string> CalcLines(const std::vector<std::string>& arguments) {
  std::vector<std::string> lines;
  // getline drops the line ends, and the final one adds no empty string, so the size is the number
  // of lines written. Blank lines inside the output are kept, which the fixed indexes in the tests
  // below depend on.
  std::istringstream in(RunCalcWith(arguments).out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Started with --model itu: the same layout, the figures of tarvolin-calc --model itu for the
// same path and date, and one more printed line naming the model.
TEST(ShowPathForecast, TheItuModelGivesTheFiguresOfTheCalculatorInTheSameLayout) {
  for (bool longPath : {false, true}) {
    ForecastFixture f;
    f.WithPrinter();
    // The fixture's destructor turns this off again, so each pass and the tests that follow start
    // with the default model.
    State().ituForecast = true;
    EnterWorkedPath(f);
    f.Keys({"P"});
    EXPECT_TRUE(f.Run(longPath ? LongPath : ShortPath));
    std::vector<std::string> arguments = {"forecast", "34,118", "51.5,.1", "--flux",  "150", "--date",
                                          "03-16",    "--year", "2023",    "--model", "itu"};
    if (longPath) arguments.push_back("--long");
    const std::vector<std::string> calc = CalcLines(arguments);
    ASSERT_EQ(calc.size(), kReportLines);  // the report without its last empty line, and the model line
    // Rows 14 ... 21 hold the hour rows from column 5 on, as the calculator writes them.
    for (int i = 0; i < 8; ++i) {
      // Ten lines come before the hour rows: eight of date, ends, distance and blanks, then the
      // column headings and another blank.
      const std::string& line = calc[10 + std::size_t(i)];
      // The calculator indents these rows by four characters, while the screen text begins in
      // column 5. Dropping the four leaves both sides with the same start and length.
      EXPECT_EQ(f.Text(14 + i, 14 + i, 5, int(line.size())), line.substr(4)) << longPath << " " << i;
    }
    // This line has no indent, so its first character stands in column 5 and its last in column 4
    // + size.
    EXPECT_EQ(f.Text(2, 2, 5, 4 + int(calc[0].size())), calc[0]);
    EXPECT_EQ(f.Text(23, 23, 5, 4 + int(calc[19].size())), calc[19]);  // the hop line
    std::vector<std::string> printed = f.session.platform.PrintedLines();
    ASSERT_EQ(printed.size(), kReportLines + 1);
    // The model line comes right after the hop line, at the index where the other report has its
    // closing blank. That blank moves to the end and is removed below, because the calculator does
    // not write it.
    EXPECT_EQ(printed[20], "Model: itu (CCIR maps, ITU-R basic MUF)");
    printed.pop_back();
    EXPECT_EQ(printed, calc) << longPath;
  }
}

// With --model itu, (B)ands shows the band-by-hour chart tarvolin-calc forecast --signal
// prints for the same path, date and station, (P)rint prints it, B turns back; the frame's top
// line names the model and the path.
TEST(ShowPathForecast, TheBandsPageShowsAndPrintsTheCalculatorsChart) {
  for (bool longPath : {false, true}) {
    ForecastFixture f;
    f.WithPrinter();
    State().ituForecast = true;
    EnterWorkedPath(f);
    // B opens the chart from the hourly result, so the P after it prints the chart and not the
    // hourly report.
    f.Keys({"B", "P"});
    EXPECT_TRUE(f.Run(longPath ? LongPath : ShortPath));
    std::vector<std::string> arguments = {"forecast", "34,118", "51.5,.1", "--flux",  "150", "--date",
                                          "03-16",    "--year", "2023",    "--model", "itu", "--signal"};
    if (longPath) arguments.push_back("--long");
    const std::vector<std::string> calc = CalcLines(arguments);
    constexpr std::size_t kChartLines = 14;
    // The chart is taken from the end of the output, and stepping back 14 lines is valid only if
    // there are that many. Stopping here keeps a short output from moving the iterator before the
    // beginning.
    ASSERT_GT(calc.size(), kChartLines);
    const std::vector<std::string> chart(calc.end() - kChartLines, calc.end());
    for (std::size_t k = 0; k < kChartLines; ++k) {
      // The chart fills rows 6 to 19 and starts in column 2, directly inside the frame, unlike the
      // hourly result with its margin up to column 5.
      EXPECT_EQ(f.Text(6 + int(k), 6 + int(k), 2, 1 + int(chart[k].size())), chart[k]) << longPath << " " << k;
    }
    EXPECT_NE(f.Text(1, 1).find(longPath ? " Long Path, model itu " : " Short Path, model itu "), std::string::npos);
    EXPECT_NE(f.Text(24, 24).find("(B) Hours"), std::string::npos);
    const std::vector<std::string> printed = f.session.platform.PrintedLines();
    ASSERT_GE(printed.size(), kChartLines);
    // The chart must be the last thing printed. Lines before it are allowed and not compared.
    EXPECT_EQ(std::vector<std::string>(printed.end() - kChartLines, printed.end()), chart) << longPath;
  }
}

}  // namespace
