#include "geo/beam_heading_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "geo/angles.h"

namespace {

// The text of a line in columns first ... last (1-based).
std::string Columns(const std::string& line, int first, int last) {
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

TEST(BeamHeadingChart, PageHeadColumnByColumn) {
  const auto head = BeamHeadingPageHead(DegToRad(40), DegToRad(75), 2);
  const std::string title = "Beam Heading Chart From 40.00 N. Latitude, 75.00 W. Longitude";  // 61 characters
  EXPECT_EQ(head[0], "");
  EXPECT_EQ(head[1], std::string(9, ' ') + title);  // 40 - 30.5 goes to the even 10
  EXPECT_EQ(head[2], std::string(36, ' ') + "Page  2 ");
  EXPECT_EQ(head[3], "");
  EXPECT_EQ(head[4], std::string(51, ' ') + "Short Path      Long Path");
  EXPECT_EQ(head[5], "    Pfx  Country                       Continent  Bear.  Dist.    Bear.  Dist.");
  EXPECT_EQ(head[6], "    " + std::string(76, '='));
  EXPECT_EQ(Columns(head[5], 67, 71), "Bear.");
  EXPECT_EQ(Columns(head[5], 74, 78), "Dist.");

  const auto east = BeamHeadingPageHead(DegToRad(-33.9f), DegToRad(-151.2f), 10);
  EXPECT_EQ(east[1], std::string(8, ' ') + "Beam Heading Chart From 33.90 S. Latitude, 151.20 E. Longitude");
  EXPECT_EQ(east[2], std::string(36, ' ') + "Page  10 ");
}

TEST(BeamHeadingChart, EntryLineColumnByColumn) {
  const std::string line = BeamHeadingEntryLine(
      DegToRad(40), DegToRad(75), BeamHeadingEntry{"G   ", "England" + std::string(21, ' '), "Europe    ", 51.5f, .1f});
  ASSERT_EQ(line.size(), 79u);
  EXPECT_EQ(Columns(line, 1, 4), "    ");
  EXPECT_EQ(Columns(line, 5, 8), "G   ");
  EXPECT_EQ(Columns(line, 9, 9), " ");
  EXPECT_EQ(Columns(line, 10, 37), "England                     ");
  EXPECT_EQ(Columns(line, 38, 39), "  ");
  EXPECT_EQ(Columns(line, 40, 49), "Europe    ");
  EXPECT_EQ(Columns(line, 50, 54), "   51");
  EXPECT_EQ(Columns(line, 55, 63), "    3,534");
  EXPECT_EQ(Columns(line, 64, 70), "    231");
  EXPECT_EQ(Columns(line, 71, 79), "   21,339");
}

TEST(BeamHeadingChart, EntryAtTheOriginAndTextsOfTheWrongWidth) {
  const std::string line =
      BeamHeadingEntryLine(DegToRad(45), DegToRad(122),
                           BeamHeadingEntry{"W7", "A country name longer than 28 chars", "N. America long", 45, 122});
  ASSERT_EQ(line.size(), 79u);
  EXPECT_EQ(Columns(line, 5, 8), "W7  ");
  EXPECT_EQ(Columns(line, 10, 37), "A country name longer than 2");
  EXPECT_EQ(Columns(line, 40, 49), "N. America");
  EXPECT_EQ(Columns(line, 52, 54), " 90");
  EXPECT_EQ(Columns(line, 58, 63), "     6");
  EXPECT_EQ(Columns(line, 68, 70), "270");
  EXPECT_EQ(Columns(line, 74, 79), "24,867");
}

// Every page of the chart, as the printer takes them one at a time.
std::vector<BeamHeadingPage> AllPages(const std::vector<BeamHeadingEntry>& entries,
                                      DistanceUnit unit = DistanceUnit::kStatuteMiles) {
  std::vector<BeamHeadingPage> pages;
  for (int number = 1; number <= BeamHeadingPageCount(entries.size()); ++number) {
    pages.push_back(MakeBeamHeadingPage(DegToRad(40), DegToRad(75), entries, number, unit));
  }
  return pages;
}

// The chart is cut into pages of 55 entries in the order given; an empty database still prints
// one page, its head alone.
TEST(BeamHeadingChart, PagesOfFiftyFiveEntriesAndAnEmptyChartHasItsHead) {
  const BeamHeadingEntry england{"G", "England", "Europe", 51.5f, .1f};
  const struct {
    std::size_t entries;
    std::vector<std::size_t> linesPerPage;
  } cases[] = {{0, {0}}, {1, {1}}, {55, {55}}, {56, {55, 1}}, {111, {55, 55, 1}}};
  for (const auto& c : cases) {
    const auto chart = AllPages(std::vector<BeamHeadingEntry>(c.entries, england));
    std::vector<std::size_t> linesPerPage;
    for (const BeamHeadingPage& page : chart) linesPerPage.push_back(page.entryLines.size());
    EXPECT_EQ(linesPerPage, c.linesPerPage) << c.entries << " entries";
    for (std::size_t p = 0; p < chart.size(); ++p) {
      EXPECT_EQ(chart[p].head, BeamHeadingPageHead(DegToRad(40), DegToRad(75), static_cast<int>(p) + 1));
    }
  }
  const auto chart = AllPages({england}, DistanceUnit::kKilometres);
  EXPECT_EQ(chart[0].entryLines[0],
            BeamHeadingEntryLine(DegToRad(40), DegToRad(75), england, DistanceUnit::kKilometres));
}

}  // namespace
