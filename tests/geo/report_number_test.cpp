#include "geo/report_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReportLine, CenteredOnAColumnWithHalvesToTheEvenColumn) {
  const struct {
    int centre;
    std::size_t length;
    std::size_t blanks;  // before the text
  } cases[] = {
      {40, 33, 23},                // 23.5 starts in column 24
      {40, 32, 23}, {40, 25, 27},  // 27.5 starts in column 28
      {43, 47, 19},                // 19.5 starts in column 20
      {43, 39, 23},                // 23.5 starts in column 24
      {40, 100, 0},                // too long: from column 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string text(c.length, 'x');
    EXPECT_EQ(CenteredOn(c.centre, text), std::string(c.blanks, ' ') + text);
  }
  EXPECT_EQ(CenteredOn(40, ""), "");
}

}  // namespace
