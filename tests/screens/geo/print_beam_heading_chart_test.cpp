#include "screens/geo/print_beam_heading_chart.h"

#include <gtest/gtest.h>

#include "geo/angles.h"
#include "geo/beam_heading_chart.h"
#include "screens/common/location_chooser.h"
#include "support/dialog_fixture.h"
#include "support/prefix_tables.h"
#include "support/screen_text.h"

namespace {

constexpr std::size_t kHead = kBeamHeadingHeadLines;

class PrintBeamHeadingChartTest : public ::testing::Test {
 protected:
  PrintBeamHeadingChartTest() {
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    State().pageBreak = "\f";
  }
  ~PrintBeamHeadingChartTest() override { ThePrefixTable() = PrefixTable{}; }

  // Chooses the home location as the origin and prints.
  void PrintFromHome() {
    f.session.platform.AddKey(kEnterKey);
    PrintBeamHeadingChart();
  }
  const std::vector<PrintedItem>& Printed() const { return f.session.platform.Printed(); }
  std::vector<std::size_t> PageBreakPositions() const {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < Printed().size(); ++i)
      if (Printed()[i].pageBreak) at.push_back(i);
    return at;
  }

  DialogFixture f;
};

TEST_F(PrintBeamHeadingChartTest, PrintsAHeadAndOneLinePerEntryInTableOrder) {
  FillTable(
      {RecordOf("G", "England", 14, "Europe", 51.5f, .1f), RecordOf("W", "United States", 5, "N. America", 45, 122)});
  PrintFromHome();
  const auto head = BeamHeadingPageHead(DegToRad(40), DegToRad(75), 1);
  ASSERT_EQ(Printed().size(), kHead + 4);
  for (std::size_t i = 0; i < kHead; ++i) EXPECT_EQ(Printed()[i].text, head[i]) << i;
  EXPECT_EQ(Printed()[kHead].text, "    G    England                       Europe       51    3,534    231   21,339");
  EXPECT_EQ(Printed()[kHead + 1].text.substr(4, 4), "W   ");
  EXPECT_EQ(PageBreakPositions(), std::vector<std::size_t>{kHead + 2});
  EXPECT_EQ(Printed()[kHead + 2].text, "\f");
  // The page-break text is a line: the line end follows it.
  EXPECT_FALSE(Printed().back().pageBreak);
  EXPECT_EQ(Printed().back().text, "");
  EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().front(), 9), "Home Location"));
}

TEST_F(PrintBeamHeadingChartTest, WithKilometresTheDistanceColumnsAreInKilometres) {
  State().kilometres = true;
  FillTable(
      {RecordOf("G", "England", 14, "Europe", 51.5f, .1f), RecordOf("W7", "United States", 5, "N. America", 40, 75)});
  PrintFromHome();
  ASSERT_EQ(Printed().size(), kHead + 4);  // the head, two entries, the page break and its line end
  EXPECT_EQ(Printed()[kHead - 2].text, BeamHeadingPageHead(DegToRad(40), DegToRad(75), 1)[kHead - 2]);  // "Dist."
  EXPECT_EQ(Printed()[kHead].text, "    G    England                       Europe       51    5,687    231   34,342");
  EXPECT_EQ(Printed()[kHead + 1].text,
            "    W7   United States                 N. America   90       10    270   40,020");
}

TEST_F(PrintBeamHeadingChartTest, PagesOf55Entries) {
  const struct {
    int entries;
    std::vector<std::size_t> breaks;
  } cases[] = {
      // Each page break is followed by its line end, before the next page's head.
      {0, {kHead}},
      {55, {kHead + 55}},
      {56, {kHead + 55, kHead + 55 + 2 + kHead + 1}},
      {110, {kHead + 55, 2 * (kHead + 55) + 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    DialogFixture fresh;
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    FillNumberedTable(c.entries);
    fresh.session.platform.AddKey(kEnterKey);
    PrintBeamHeadingChart();
    std::vector<std::size_t> breaks;
    const auto& printed = fresh.session.platform.Printed();
    for (std::size_t i = 0; i < printed.size(); ++i)
      if (printed[i].pageBreak) breaks.push_back(i);
    EXPECT_EQ(breaks, c.breaks);
    EXPECT_EQ(printed.size(), c.breaks.back() + 2);
    for (const std::size_t at : c.breaks) EXPECT_EQ(printed.at(at + 1).text, "") << at;
    if (c.entries > 55) {
      const std::size_t secondHead = kHead + 55 + 2;
      EXPECT_EQ(printed[secondHead + 2].text, std::string(36, ' ') + "Page  2 ");
      EXPECT_EQ(printed[secondHead + kHead].text.substr(4, 4), "R056");
    }
  }
}

TEST_F(PrintBeamHeadingChartTest, EscWhilePrintingClosesThePageAfterTheLineBeingPrinted) {
  FillNumberedTable(60);
  // Before line 1 nothing waits; before line 2 an X (dropped) and then nothing; before line 3 Esc.
  f.session.platform.AddPolledKeys({"", "x", "", kEscapeKey});
  PrintFromHome();
  ASSERT_EQ(Printed().size(), kHead + 2 + 2);
  EXPECT_EQ(Printed()[kHead + 1].text.substr(4, 4), "R002");
  EXPECT_TRUE(Printed()[kHead + 2].pageBreak);
  EXPECT_EQ(f.session.platform.PollCount(), 4);
}

// Regression: an Esc typed straight after the Enter that chose the place arrived after the
// chart's last look for a key and opened the quit question at the main menu.
TEST_F(PrintBeamHeadingChartTest, KeysStillWaitingWhenTheChartEndsAreDropped) {
  FillNumberedTable(3);
  // One look before each of the three entries finds nothing; an Esc and an X come after them.
  f.session.platform.AddPolledKeys({"", "", "", kEscapeKey, "x"});
  PrintFromHome();
  EXPECT_EQ(f.session.platform.PrintedLines().size(), kHead + 3 + 1);
  EXPECT_EQ(f.session.platform.PollCount(), 3);
  EXPECT_EQ(f.session.platform.DroppedKeyCount(), 2);
}

TEST_F(PrintBeamHeadingChartTest, EscInTheChooserPrintsNothing) {
  FillNumberedTable(3);
  f.session.platform.AddKey(kEscapeKey);
  PrintBeamHeadingChart();
  EXPECT_TRUE(Printed().empty());
}

TEST_F(PrintBeamHeadingChartTest, APrinterThatFailsStopsTheChartAndSaysSo) {
  FillNumberedTable(3);
  f.session.platform.SetPrinterFailure("disk full");
  f.session.platform.AddKeys({kEnterKey, "X"});
  f.session.platform.AddPolledKeys({"y"});  // typed ahead: it does not take the message away
  PrintBeamHeadingChart();
  EXPECT_EQ(f.session.platform.KeysLeft(), 0u);
  EXPECT_EQ(f.session.platform.DroppedKeyCount(), 1);
  EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().back(), 24), "disk full"));
}

}  // namespace
