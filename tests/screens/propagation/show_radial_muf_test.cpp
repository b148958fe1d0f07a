/*
 * Feeds ShowRadialMuf a queue of key presses and then checks the screens recorded at its key
 * reads, the beeps and the printed lines. A test queues its input in the order the dialog reads
 * it: solar flux, date, hour, location, number of hops, then keys for the result page. The helpers
 * of RadialFixture build on one another to reach a given step. Run yields true when the keys ran
 * out while the dialog still waited for one, and false when the function returned. Options such as
 * kilometres, the ITU model or a printer go into the shared State() or the fixture before the run
 * starts.
 */
#include "screens/propagation/show_radial_muf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geo/angles.h"
#include "geo/report_number.h"
#include "propagation/coverage_chart.h"
#include "propagation/solar_activity.h"
#include "screens/propagation/forecast_fixture.h"
#include "sun/sun_times.h"
#include "support/calc_in_process.h"
#include "ui/keys.h"

namespace {

constexpr int kMessageRow = 10;  // the confirmation's text and every field's prompt

// Home at 0 degrees and the clock at 09 UTC: the present UTC hour is 9.
struct RadialFixture : ForecastFixture {
  RadialFixture() {
    State().homeLongitude = 0;
    session.platform.SetUtcClockHour(9);
  }
  // The text centred on the row of the last screen, with blanks on both sides.
  bool ShowsCentred(int row, const std::string& text) const {
    // Columns count from 1 and the frame takes 1 and 80. A title of 40 characters, its leading
    // blank included, starts at column 20 and ends at 59, so columns 2 to 19 and 60 to 79 must be
    // blank.
    const int first = CenteredColumn(static_cast<int>(text.size()));
    const int last = first + static_cast<int>(text.size()) - 1;
    // Looking at both sides as well as the text catches remains of a longer line that was drawn
    // there before, which a plain search for the text would miss.
    return Text(row, row, first, last) == text &&
           Text(row, row, 2, first - 1).find_first_not_of(' ') == std::string::npos &&
           Text(row, row, last + 1, 79).find_first_not_of(' ') == std::string::npos;
  }
  // Flux 150 and today's date accepted: the hour confirmation comes next.
  void UpToTheHour() {
    // Type completes the entry by itself, so the Enter that follows belongs to the date prompt,
    // not to the flux.
    Type({"150"});
    Keys({kEnterKey});
  }
  // The centre typed as latitude and longitude after the hour, then the hop number.
  void CentreAndHops(const std::string& hops) {
    // LatLon also makes the choice in the location menu, which is why it can follow the hour
    // directly.
    LatLon("34", "118");
    Type({hops});
  }
  // Everything up to the result screen with the hour accepted.
  void UpToTheResult(const std::string& hops) {
    UpToTheHour();
    Keys({kEnterKey});
    CentreAndHops(hops);
  }
};

TEST(ShowRadialMuf, OneHopFillsTheThreeBearingColumns) {
  RadialFixture f;
  f.UpToTheResult("1");
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  EXPECT_EQ(f.Beeps(), 0);
  // Bearings run down the columns, so a row holds one bearing and those 120 and 240 degrees
  // further on: row 11 has 0, 120 and 240, row 22 has 110, 230 and 350. Without a printer the key
  // line offers no (P)rint.
  EXPECT_EQ(f.Text(1, 25), R"(╒══════════════════════════════════════════════════════════════════════════════╕
│                                                                              │
│                   1 Hop Radial MUF for 9:00 UTC on Mar 16                    │
│                                                                              │
│          Hop Length =  2486 Miles       Path Length =  2486 Miles            │
│                                                                              │
│            Solar Flux is 150             Sunspot Number is 104               │
│                                                                              │
│      Bearing  MUF   FOT      Bearing  MUF   FOT      Bearing  MUF   FOT      │
│                                                                              │
│        0      11.3   8.0       120    17.4  15.4       240    19.5  17.3     │
│        10     11.3   8.0       130    17.7  15.8       250    19.5  17.2     │
│        20     11.3   8.0       140    18.0  16.1       260    19.5  17.0     │
│        30     11.3   8.1       150    18.4  16.4       270    19.1  16.5     │
│        40     11.4   8.4       160    22.6  20.1       280    18.5  15.4     │
│        50     14.0  10.5       170    23.1  20.5       290    17.5  14.0     │
│        60     14.6  11.2       180    23.3  20.7       300    16.3  12.6     │
│        70     15.3  12.2       190    23.4  20.8       310    15.2  11.3     │
│        80     15.9  13.2       200    23.4  20.8       320    11.4   8.3     │
│        90     16.4  14.2       210    19.4  17.3       330    10.8   7.8     │
│        100    16.8  14.7       220    19.3  17.3       340    11.1   7.9     │
│        110    17.1  15.1       230    19.4  17.3       350    11.2   7.9     │
│                                                                              │
│                       (A)nother      < ESC > to Exit                         │
╘══════════════════════════════════════════════════════════════════════════════╛)");
}

TEST(ShowRadialMuf, HopNumberSetsTitleAndLengths) {
  // The path is the hop length times the number of hops: 2.5 x 2486 = 6215 miles and 5 x 2486 =
  // 12430. The title shows the number's value, not the text as typed, so "5.0" becomes 5 and "1."
  // becomes 1.
  const struct {
    std::string typed;
    std::string title;
    std::string lengths;
    // The default lets the rows in miles leave this member out.
    bool kilometres = false;
  } cases[] = {
      {"2.5", " 2.5 Hop Radial MUF for 9:00 UTC on Mar 16", "Hop Length =  2486 Miles       Path Length =  6215 Miles"},
      {"5.0", " 5 Hop Radial MUF for 9:00 UTC on Mar 16", "Hop Length =  2486 Miles       Path Length =  12430 Miles"},
      {"1.", " 1 Hop Radial MUF for 9:00 UTC on Mar 16", "Hop Length =  2486 Miles       Path Length =  2486 Miles"},
      {"2.5", " 2.5 Hop Radial MUF for 9:00 UTC on Mar 16", "Hop Length =  4001 km       Path Length =  10002 km",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    RadialFixture f;
    State().kilometres = c.kilometres;
    f.UpToTheResult(c.typed);
    EXPECT_TRUE(f.Run(ShowRadialMuf));
    EXPECT_TRUE(f.ShowsCentred(3, c.title));
    EXPECT_TRUE(f.ShowsCentred(5, c.lengths));
  }
}

TEST(ShowRadialMuf, OutOfRangeOrNonNumericHopsBeepAndAskAgain) {
  RadialFixture f;
  f.UpToTheHour();
  f.Keys({kEnterKey});
  f.LatLon("34", "118");
  // Seven entries are refused before 5.0 is taken. 0.9 and 5.1 lie just outside the range, while
  // 5.0 shows that the upper limit itself is allowed. A lone "." or "-" is refused here, although
  // the hour field takes it as 0, because 0 is below the smallest number of hops.
  f.Type({"0.9", "A", ".", "-", "0", "5.1", "-1", "5.0"});
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  EXPECT_EQ(f.Beeps(), 7);
  EXPECT_TRUE(f.Shows(f.Text(3, 3), " 5 Hop Radial MUF"));
  // KeyShowing gives the index of the key read at which the row held the text, or -1 if there was
  // none.
  EXPECT_GE(f.KeyShowing(kMessageRow, "No. of Hops (1 - 5):"), 0);
}

TEST(ShowRadialMuf, TheHourShowsWithItsZeroInTheBoxAndWithoutInTheTitle) {
  RadialFixture f;
  f.UpToTheHour();
  // X is no key of the confirmation: it beeps once and the box stays open for the Enter.
  f.Keys({"X", kEnterKey});
  f.CentreAndHops("2");
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  EXPECT_EQ(f.Beeps(), 1);
  const int box = f.KeyShowing(kMessageRow, "Calculation Time is 09:00 UTC");
  // The index is converted to an unsigned type below, where -1 would turn into a huge position, so
  // the test must stop here if the box was not found.
  ASSERT_GE(box, 0);
  EXPECT_TRUE(f.Shows(f.RowAtKey(std::size_t(box), 24), " < Enter > Accept       (C)hange        < ESC > to Exit "));
  EXPECT_TRUE(f.Shows(f.Text(3, 3), " 2 Hop Radial MUF for 9:00 UTC on Mar 16"));
}

TEST(ShowRadialMuf, AChangedHourIsCheckedAndNotConfirmedAgain) {
  RadialFixture f;
  f.UpToTheHour();
  f.Keys({"C", kEscapeKey});  // Esc in the hour field: the confirmation again, same hour
  f.Keys({"C"});
  // "A", "24" and "-1" cost one beep apiece and leave the field open; 7 is accepted and the next
  // key read is already that of the location menu.
  f.Type({"A", "24", "-1", "7"});
  f.CentreAndHops("2");
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  EXPECT_EQ(f.Beeps(), 3);
  const int first = f.KeyShowing(kMessageRow, "Calculation Time is 09:00 UTC");
  ASSERT_GE(first, 0);
  EXPECT_TRUE(f.Shows(f.RowAtKey(std::size_t(first) + 1, kMessageRow), "Hours (0-23):"));
  // The key reads follow one another: the confirmation reads C at first, the hour field reads Esc
  // at first + 1, and the confirmation is back at first + 2 with the hour still 9.
  EXPECT_EQ(f.KeyShowing(kMessageRow, "Calculation Time is 09:00 UTC", std::size_t(first) + 1), first + 2);
  // A box with 07:00 would have taken keys meant for the location, so its absence is checked as
  // well as the hour in the title.
  EXPECT_EQ(f.KeyShowing(kMessageRow, "Calculation Time is 07:00 UTC"), -1);
  EXPECT_TRUE(f.Shows(f.Text(3, 3), " 2 Hop Radial MUF for 7:00 UTC on Mar 16"));
}

// A lone "." or "-" has the numeric value 0, like any text without a number: hour 0.
TEST(ShowRadialMuf, ALoneDotOrMinusInTheHourFieldIsHourZero) {
  for (const char* typed : {".", "-", "-."}) {
    SCOPED_TRACE(typed);
    RadialFixture f;
    f.UpToTheHour();
    f.Keys({"C"});
    f.Type({typed});
    f.CentreAndHops("2");
    EXPECT_TRUE(f.Run(ShowRadialMuf));
    // Hour 0 lies within 0 to 23, so the entry passes without a beep.
    EXPECT_EQ(f.Beeps(), 0);
    EXPECT_TRUE(f.Shows(f.Text(3, 3), " 2 Hop Radial MUF for 0:00 UTC on Mar 16"));
  }
}

TEST(ShowRadialMuf, EscAtEachStep) {
  const struct {
    const char* step;
    // A lambda without captures converts to a plain function pointer, so the fixture has to come
    // in as a parameter.
    void (*before)(RadialFixture&);
  } cases[] = {
      {"flux", [](RadialFixture&) {}},
      {"date", [](RadialFixture& f) { f.Type({"150"}); }},
      {"hour confirmation", [](RadialFixture& f) { f.UpToTheHour(); }},
      {"location menu",
       [](RadialFixture& f) {
         f.UpToTheHour();
         f.Keys({kEnterKey});
       }},
      {"result", [](RadialFixture& f) { f.UpToTheResult("2"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    RadialFixture f;
    c.before(f);
    f.Keys({kEscapeKey});
    EXPECT_FALSE(f.Run(ShowRadialMuf));
    // With no key left over, it was the Esc that ended the run and not an earlier step.
    EXPECT_EQ(f.session.platform.KeysLeft(), 0u);
  }

  // Esc in the hop field asks for a new solar flux.
  RadialFixture f;
  f.UpToTheHour();
  f.Keys({kEnterKey});
  f.LatLon("34", "118");
  f.Keys({kEscapeKey});
  // True, unlike the steps above: the function did not return but waits at the flux prompt with no
  // keys left.
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  EXPECT_TRUE(f.Shows(f.Text(kMessageRow, kMessageRow), "Solar Flux (65 to 350):"));
}

TEST(ShowRadialMuf, AnotherAsksForANewFluxAndOtherKeysBeep) {
  RadialFixture f;
  f.UpToTheResult("2");
  f.Keys({"P", "Q", "A"});
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  EXPECT_EQ(f.Beeps(), 2);  // P without a printer, and Q
  EXPECT_TRUE(f.session.platform.Printed().empty());
  EXPECT_TRUE(f.Shows(f.Text(kMessageRow, kMessageRow), "Solar Flux (65 to 350):"));
}

TEST(ShowRadialMuf, PrintingEndsThePageAndTheForecast) {
  RadialFixture f;
  f.WithPrinter();
  f.UpToTheResult("1");
  f.Keys({"P"});
  // Printing returns from the function, whereas (A)nother starts over at the flux prompt.
  EXPECT_FALSE(f.Run(ShowRadialMuf));
  EXPECT_TRUE(f.Shows(f.Text(24, 24), " (A)nother    (P)rint    < ESC > to Exit "));
  EXPECT_TRUE(f.WorkAreaBlank());
  // Lines keep their screen columns, with a blank in place of the frame and no trailing blanks.
  // The blank rows around the hop length line are dropped, which leaves 8 lines before the 12 rows
  // of figures.
  const std::vector<std::string> expected = {
      "",
      "",
      "                    1 Hop Radial MUF for 9:00 UTC on Mar 16",
      "           Hop Length =  2486 Miles       Path Length =  2486 Miles",
      "             Solar Flux is 150             Sunspot Number is 104",
      "",
      "       Bearing  MUF   FOT      Bearing  MUF   FOT      Bearing  MUF   FOT",
      "",
      "         0      11.3   8.0       120    17.4  15.4       240    19.5  17.3",
      "         10     11.3   8.0       130    17.7  15.8       250    19.5  17.2",
      "         20     11.3   8.0       140    18.0  16.1       260    19.5  17.0",
      "         30     11.3   8.1       150    18.4  16.4       270    19.1  16.5",
      "         40     11.4   8.4       160    22.6  20.1       280    18.5  15.4",
      "         50     14.0  10.5       170    23.1  20.5       290    17.5  14.0",
      "         60     14.6  11.2       180    23.3  20.7       300    16.3  12.6",
      "         70     15.3  12.2       190    23.4  20.8       310    15.2  11.3",
      "         80     15.9  13.2       200    23.4  20.8       320    11.4   8.3",
      "         90     16.4  14.2       210    19.4  17.3       330    10.8   7.8",
      "         100    16.8  14.7       220    19.3  17.3       340    11.1   7.9",
      "         110    17.1  15.1       230    19.4  17.3       350    11.2   7.9",
  };
  const std::vector<PrintedItem>& printed = f.session.platform.Printed();
  EXPECT_EQ(f.session.platform.PrintedLines(), expected);
  // PrintedLines leaves out the page break, while Printed holds it as a last item of its own: 20
  // lines and 1 break make 21.
  ASSERT_EQ(printed.size(), expected.size() + 1);
  EXPECT_TRUE(printed.back().pageBreak);
  EXPECT_EQ(printed.back().text, "\f");
}

TEST(ShowRadialMuf, APrintThePrinterRefusedKeepsTheResultForAnotherTry) {
  RadialFixture f;
  FirstWriteFails printer;
  // The replacement platform goes in before the keys are queued, and the checks below read its
  // screens and pages instead of those of f.session.platform.
  f.UsePlatform(printer);
  f.WithPrinter();
  f.UpToTheResult("1");
  f.Keys({"P", "P"});
  // Running out of keys would throw ProgramEnd, so a normal return shows that the second P printed
  // and ended the page.
  EXPECT_NO_THROW(ShowRadialMuf());
  // The last key read is that of the second P, so its screen shows what the failed first try left
  // behind: the message in row 24 above an intact result.
  EXPECT_TRUE(f.Shows(RowText(printer.KeyScreens().back(), 24), " Printer: Printer.txt: No space left on device "));
  EXPECT_TRUE(f.Shows(RowText(printer.KeyScreens().back(), 3), "Radial MUF"));
  // Exactly one report of 20 lines: the refused try adds nothing to it.
  EXPECT_EQ(printer.PrintedLines().size(), 20u);
  EXPECT_EQ(printer.PageBreakCount(), 1);
}

TEST(ShowRadialMuf, TheCalculatingWindowReachesTheTerminalBeforeTheWork) {
  RadialFixture f;
  ShowRecorder recorder;
  f.UsePlatform(recorder);
  f.UpToTheResult("2.5");
  // The function is called directly, so the exception that ends a run without further keys arrives
  // here. It is expected, since the result page is still waiting.
  EXPECT_THROW(ShowRadialMuf(), ProgramEnd);
  EXPECT_TRUE(recorder.RanOutOfKeys());
  // A window that was only drawn and not shown before the calculation would reach the user too
  // late; the recorder counts the times it was really shown.
  EXPECT_EQ(recorder.calculatingShows, 1);
  EXPECT_TRUE(f.Shows(RowText(recorder.KeyScreens().back(), 3), " 2.5 Hop Radial MUF"));
}

}  // namespace

namespace {

// Started with --model itu: the same layout with the figures of tarvolin-calc --model itu for
// the same centre, hour and length; the printed report names the model under the flux line.
TEST(ShowRadialMuf, TheItuModelGivesTheFiguresOfTheCalculatorInTheSameLayout) {
  RadialFixture f;
  f.WithPrinter();
  State().ituForecast = true;
  f.UpToTheResult("2.5");
  f.Keys({"P"});
  EXPECT_FALSE(f.Run(ShowRadialMuf));
  std::istringstream in(RunCalcWith({"radial", "34,118", "--flux", "150", "--date", "03-16", "--year", "2023", "--hour",
                                     "9", "--hops", "2.5", "--model", "itu"})
                            .out);
  std::vector<std::string> calc;
  for (std::string line; std::getline(in, line);) calc.push_back(line);
  ASSERT_EQ(calc.size(), 22u);
  const Screen& result = f.session.platform.KeyScreens().back();
  for (int i = 0; i < 12; ++i) {
    const std::string& line = calc[8 + std::size_t(i)];
    // Screen columns count from 1 and string positions from 0, so column 9 matches substr(8). The
    // first 8 characters are skipped because the frame stands in column 1 of the screen.
    EXPECT_EQ(ScreenText(result, 11 + i, 11 + i, 9, int(line.size())), line.substr(8)) << i;
  }
  const std::vector<std::string> printed = f.session.platform.PrintedLines();
  // One line more than the usual 20: the model line at index 5 moves the figures from index 8 to
  // index 9.
  ASSERT_EQ(printed.size(), 21u);
  EXPECT_EQ(printed[5], CenteredOn(40, "Model: itu (CCIR maps, ITU-R basic MUF)"));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(printed[9 + std::size_t(i)], calc[8 + std::size_t(i)]) << i;
}

}  // namespace

namespace {

// The map page of the result's (M)ap, as the core builds it for the same centre, date and hour.
std::vector<std::string> CorePage(int hour, int band) {
  CoverageRequest request;
  request.txLatitude = DegToRad(34);
  request.txLongitude = DegToRad(118);
  // Day 75 of 2023 is March 16: 31 + 28 + 16. The sunspot number comes from the same flux of 150
  // that the tests type.
  request.conditions = {2023, 3, 75, SunspotFromFlux(150)};
  request.station = DefaultStation();
  // Only one hour and one band are computed, so the page below is taken at hour index 0.
  // Longitudes are positive to the west, as the 118.00 W. of the title shows.
  const CoverageForecast forecast = ComputeCoverage(request, MakeCoverageGrid(5), {float(hour)}, {band}, 4);
  return CoverageChartPage(forecast, 0, band, request.station, SubsolarPoint(SunPosition(75), float(hour)),
                           {request.txLatitude, request.txLongitude}, {"34.00 N., 118.00 W.", "Mar 16, 2023", hour});
}

// With --model itu, (M)ap shows the coverage map of the centre at the result's hour on 20 m; the
// arrows step the hour and the band, P prints the page, Esc goes back to the result.
TEST(ShowRadialMuf, TheItuResultsMapStepsHourAndBandAndPrints) {
  RadialFixture f;
  f.WithPrinter();
  State().ituForecast = true;
  f.UpToTheResult("2");
  // M opens the map at 9 UTC on band 4, Right steps to hour 10, Up to band 5, P prints that page
  // and leaves the map open, and Esc closes it.
  f.Keys({"M", ExtendedKeyText(kScanRight), ExtendedKeyText(kScanUp), "P", std::string(1, char(kKeyEscape))});
  EXPECT_TRUE(f.Run(ShowRadialMuf));
  const auto& screens = f.session.platform.KeyScreens();
  ASSERT_GE(screens.size(), 6u);  // the last: the result, read after Esc
  const struct {
    std::size_t screen;
    // Counted back from the end: the last screen is the result after Esc, the one before it the
    // map after printing. The three before those are the maps at which Right, Up and P were read.
    int hour, band;
  } pages[] = {{screens.size() - 5, 9, 4}, {screens.size() - 4, 10, 4}, {screens.size() - 3, 10, 5}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.hour);
    const std::vector<std::string> expected = CorePage(page.hour, page.band);
    const Screen& shown = screens[page.screen];
    // The page's first string is the title, which shares row 1 with the frame and is therefore
    // searched for; the chart rows after it must match columns 3 to 78 exactly.
    EXPECT_NE(ScreenText(shown, 1, 1, 1, 80).find(expected[0]), std::string::npos) << ScreenText(shown, 1, 1, 1, 80);
    for (int r = 0; r < kCoverageChartRows; ++r) {
      EXPECT_EQ(ScreenText(shown, 2 + r, 2 + r, 3, 78), expected[std::size_t(r) + 1]) << r;
    }
  }
  // A literal title ties the numbers to their meaning, which comparing against CorePage alone
  // would not do: hour 9 is 09 UTC and band 4 is 20 m.
  EXPECT_NE(CorePage(9, 4)[0].find("REL on 20 m from 34.00 N., 118.00 W., Mar 16, 2023, 09 UTC, model itu"),
            std::string::npos);
  const std::vector<std::string> printed = f.session.platform.PrintedLines();
  ASSERT_GE(printed.size(), 22u);
  // P came after both steps, so the printed page is the one for hour 10 and band 5.
  EXPECT_EQ(printed[0], CorePage(10, 5)[0]);
  // Esc: the result again, (M)ap among its keys.
  EXPECT_NE(ScreenText(screens.back(), 24, 24, 1, 80).find("(M)ap"), std::string::npos)
      << ScreenText(screens.back(), 23, 23, 1, 80) << "|" << ScreenText(screens.back(), 24, 24, 1, 80);
}

}  // namespace
