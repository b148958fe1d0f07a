#include "geo/screens/print_beam_heading_chart.h"

#include <gtest/gtest.h>

#include "geo/angles.h"
#include "geo/beam_heading_chart.h"
#include "geo/screens/location_chooser.h"
#include "prefixdb/small_tables.h"
#include "support/dialog_fixture.h"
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
  FillTable({RecordOf("G", "England", 14, "Europe", 51.5f, .1f),
             RecordOf("W", "United States", 5, "N. America", 45, 122)});
  PrintFromHome();
  EXPECT_FALSE(State().escapeFlag);
  const auto head = BeamHeadingPageHead(DegToRad(40), DegToRad(75), 1);
  ASSERT_EQ(Printed().size(), kHead + 3);
  for (std::size_t i = 0; i < kHead; ++i) EXPECT_EQ(Printed()[i].text, head[i]) << i;
  EXPECT_EQ(Printed()[kHead].text,
            "    G    England                       Europe       51    3,534    231   21,339");
  EXPECT_EQ(Printed()[kHead + 1].text.substr(4, 4), "W   ");
  EXPECT_EQ(PageBreakPositions(), std::vector<std::size_t>{kHead + 2});
  EXPECT_EQ(Printed().back().text, "\f");
  EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().front(), 9), "Home Location"));
}

TEST_F(PrintBeamHeadingChartTest, WithKilometresTheDistanceColumnsAreInKilometres) {
  State().kilometres = true;
  FillTable({RecordOf("G", "England", 14, "Europe", 51.5f, .1f),
             RecordOf("W7", "United States", 5, "N. America", 40, 75)});
  PrintFromHome();
  ASSERT_EQ(Printed().size(), kHead + 3);
  EXPECT_EQ(Printed()[kHead - 2].text, BeamHeadingPageHead(DegToRad(40), DegToRad(75), 1)[kHead - 2]);  // "Dist."
  EXPECT_EQ(Printed()[kHead].text,
            "    G    England                       Europe       51    5,687    231   34,342");
  EXPECT_EQ(Printed()[kHead + 1].text,
            "    W7   United States                 N. America   90       10    270   40,020");
}

TEST_F(PrintBeamHeadingChartTest, PagesOf55Entries) {
  const struct {
    int entries;
    std::vector<std::size_t> breaks;
  } cases[] = {
      {0, {kHead}},
      {55, {kHead + 55}},
      {56, {kHead + 55, kHead + 55 + 1 + kHead + 1}},
      {110, {kHead + 55, 2 * (kHead + 55) + 1}},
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
    if (c.entries > 55) {
      const std::size_t secondHead = kHead + 55 + 1;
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
  EXPECT_TRUE(State().escapeFlag);
  ASSERT_EQ(Printed().size(), kHead + 2 + 1);
  EXPECT_EQ(Printed()[kHead + 1].text.substr(4, 4), "R002");
  EXPECT_TRUE(Printed().back().pageBreak);
  EXPECT_EQ(f.session.platform.PollCount(), 4);
}

TEST_F(PrintBeamHeadingChartTest, EscInTheChooserPrintsNothing) {
  FillNumberedTable(3);
  f.session.platform.AddKey(kEscapeKey);
  PrintBeamHeadingChart();
  EXPECT_TRUE(State().escapeFlag);
  EXPECT_TRUE(Printed().empty());
}

TEST_F(PrintBeamHeadingChartTest, APrinterThatFailsStopsTheChartAndSaysSo) {
  FillNumberedTable(3);
  f.session.platform.SetPrinterFailure("disk full");
  f.session.platform.AddKeys({kEnterKey, "X"});
  PrintBeamHeadingChart();
  EXPECT_EQ(f.session.platform.KeysLeft(), 0u);
  EXPECT_TRUE(f.Shows(RowText(f.session.platform.KeyScreens().back(), 24), "disk full"));
}

}  // namespace
