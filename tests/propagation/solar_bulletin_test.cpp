// The dates the geophysical alert's values are kept with: the flux and A index are of the day
// the indices are for, the K index of the day its own line names.
#include "propagation/solar_bulletin.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Alert(const std::string& issued, const std::string& indicesDay, const std::string& kDay) {
  return ":Product: Geophysical Alert Message wwv.txt\n:Issued: " + issued + " UTC\n#\nSolar-terrestrial indices for " +
         indicesDay +
         " follow.\nSolar flux 148 and estimated planetary A-index 7.\n"
         "The estimated planetary K-index at 0900 UTC on " +
         kDay + " was 2.33.\n";
}

TEST(SolarBulletinDates, TheKIndexKeepsTheDayItsLineNames) {
  struct Case {
    const char* issued;
    const char* indicesDay;
    const char* kDay;
    SolarDate flux;
    SolarDate k;
  };
  const Case cases[] = {
      {"2026 Dec 21 0905", "20 December", "21 December", {2026, 12, 20}, {2026, 12, 21}},
      {"2023 Jun 14 2105", "14 June", "14 June", {2023, 6, 14}, {2023, 6, 14}},
      // Issued on New Year's Day: the indices are of the year before, the K index of the new one.
      {"2027 Jan 01 0905", "31 December", "01 January", {2026, 12, 31}, {2027, 1, 1}},
      // A K line without a day it can read keeps the indices' day.
      {"2026 Dec 21 0905", "20 December", "yesterday", {2026, 12, 20}, {2026, 12, 20}},
  };
  for (const Case& c : cases) {
    const SolarBulletin bulletin = ReadSolarBulletin(Alert(c.issued, c.indicesDay, c.kDay));
    ASSERT_TRUE(bulletin.flux && bulletin.aIndex && bulletin.kIndex) << c.issued;
    EXPECT_EQ(bulletin.flux->date, c.flux) << c.issued << " / " << c.kDay;
    EXPECT_EQ(bulletin.aIndex->date, c.flux) << c.issued << " / " << c.kDay;
    EXPECT_EQ(bulletin.kIndex->date, c.k) << c.issued << " / " << c.kDay;
    EXPECT_EQ(bulletin.kIndex->text, "2.33");
  }
}

}  // namespace
