#include "prefixdb/display_line.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "prefixdb/prefix_table.h"

namespace {
PrefixRecord Record(int zone, float latitude, float longitude) {
  PrefixRecord record;
  record.prefix = "VE";
  record.country = "Canada";
  record.continent = "N. America";
  record.zone = static_cast<std::int16_t>(zone);
  record.latitude = latitude;
  record.longitude = longitude;
  return record;
}

std::string Line(int zone, float latitude, float longitude) {
  std::string line;
  FormatDisplayLine(Record(zone, latitude, longitude), line);
  return line;
}

// Columns first..last (1-based) of the line.
std::string Columns(const std::string& line, int first, int last) {
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}
}  // namespace

TEST(DisplayLine, WholeLineOfOneRecord) {
  const std::string bar = "\xB3";
  EXPECT_EQ(Line(5, -5.5f, 7.0f), bar + " VE   " + bar + " Canada" + std::string(22, ' ') + "  " + bar +
                                      " N. America " + bar + "   5 " + bar + "  5.50 S." + bar + "   7.00 W." + bar);
}

TEST(DisplayLine, ColumnsOfZonesAndCoordinates) {
  const struct {
    int zone;
    float latitude;
    float longitude;
    const char* zoneColumns53to58;
    const char* latitudeColumns61to68;
    const char* longitudeColumns71to79;
  } cases[] = {
      {5, -5.5f, 7.0f, "\xB3   5 ", " 5.50 S.", "  7.00 W."},
      {12, 0.0f, 0.0f, "\xB3  12 ", " 0.00 N.", "  0.00 W."},
      {7, 0.5f, -7.5f, "\xB3   7 ", "  .50 N.", "  7.50 E."},
      {40, -89.99f, -179.99f, "\xB3  40 ", "89.99 S.", "179.99 E."},
      {-3, 45.5f, 122.6789f, "\xB3   -3", "45.50 N.", "122.67 W."},
      {99, 90.0f, 180.0f, "\xB3  99 ", "90.00 N.", "180.00 W."},
      {-9, -90.0f, -180.0f, "\xB3   -9", "90.00 S.", "180.00 E."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    const std::string line = Line(c.zone, c.latitude, c.longitude);
    ASSERT_EQ(line.size(), 80u);
    EXPECT_EQ(Columns(line, 53, 58), c.zoneColumns53to58);
    EXPECT_EQ(Columns(line, 59, 60), "\xB3 ");
    EXPECT_EQ(Columns(line, 61, 68), c.latitudeColumns61to68);
    EXPECT_EQ(Columns(line, 71, 79), c.longitudeColumns71to79);
    EXPECT_EQ(Columns(line, 80, 80), "\xB3");
  }
}

// Records read from a damaged file still give an 80-column line with its bars in place, and a
// damaged zone or coordinate shows as "---", never as a cut text that reads as a value.
TEST(DisplayLine, DamagedZonesAndCoordinatesShowDashes) {
  const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          1e30f,
                          -12345678.0f,
                          3e38f,
                          400.0f,
                          std::nextafter(180.0f, 181.0f),
                          std::numeric_limits<float>::denorm_min()};
  for (float value : values) {
    SCOPED_TRACE(value);
    const std::string line = Line(-32768, value, value);
    ASSERT_EQ(line.size(), 80u);
    for (int column : {1, 8, 40, 53, 59, 69, 80})
      EXPECT_EQ(line[static_cast<std::size_t>(column - 1)], '\xB3') << column;
    EXPECT_EQ(Columns(line, 53, 58), "\xB3  ---");
    EXPECT_EQ(Columns(line, 61, 68), "     ---");
    EXPECT_EQ(Columns(line, 71, 79), "      ---");
  }
  EXPECT_EQ(Columns(Line(32767, 95, 0), 53, 79), "\xB3  ---\xB3      ---\xB3   0.00 W.");
  EXPECT_EQ(Columns(Line(100, 0, std::nextafter(-180.0f, -181.0f)), 53, 79), "\xB3  ---\xB3  0.00 N.\xB3       ---");
}

// A record read from a file keeps its stored line unless a number of it is damaged: then the
// zone and coordinate columns are formatted anew and the rest stays as stored.
TEST(DisplayLine, DamagedNumbersOfAStoredLineAreMarked) {
  const std::string stored = std::string(52, 's') + std::string(28, 'x');
  const struct {
    int zone;
    float latitude;
    float longitude;
    bool marked;
  } cases[] = {
      {5, 40, 75, false}, {-32768, 40, 75, true}, {5, std::numeric_limits<float>::quiet_NaN(), 75, true},
      {5, 40, 400, true}, {5, -0.0f, 180, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    std::string line = stored;
    MarkDamagedNumbers(Record(c.zone, c.latitude, c.longitude), line);
    EXPECT_EQ(line.substr(0, 52), stored.substr(0, 52));
    EXPECT_EQ(line.substr(52), c.marked ? Line(c.zone, c.latitude, c.longitude).substr(52) : stored.substr(52));
  }
}

TEST(BuildDisplayLine, StoresTheLineOfTheSharedEntry) {
  PrefixTable& table = ThePrefixTable();
  const PrefixTable saved = table;
  table.records(3) = Record(12, 1, 2);
  BuildDisplayLine(3);
  std::string expected;
  FormatDisplayLine(Record(12, 1, 2), expected);
  EXPECT_EQ(table.DisplayLines(3), expected);
  table = saved;
}
