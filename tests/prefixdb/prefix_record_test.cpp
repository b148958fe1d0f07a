#include "prefixdb/prefix_record.h"

#include <bit>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}
}  // namespace

TEST(PrefixRecordBytes, FieldsAtTheirOffsetsLittleEndianBlankFilled) {
  PrefixRecord record;
  record.recordNumber = 3;
  record.prefix = "VE";
  record.zone = -2;
  record.country = "Canada";
  record.continent = "N. America";
  record.latitude = 45.5f;    // 0x42360000
  record.longitude = 75.25f;  // 0x42968000, west
  std::string bytes;
  EncodePrefixRecord(record, "line", bytes);

  ASSERT_EQ(bytes.size(), 134u);
  EXPECT_EQ(bytes.substr(0, 2), Bytes({3, 0}));
  EXPECT_EQ(bytes.substr(2, 4), "VE  ");
  EXPECT_EQ(bytes.substr(6, 2), Bytes({0xFE, 0xFF}));
  EXPECT_EQ(bytes.substr(8, 28), "Canada" + std::string(22, ' '));
  EXPECT_EQ(bytes.substr(36, 10), "N. America");
  EXPECT_EQ(bytes.substr(46, 4), Bytes({0x00, 0x00, 0x36, 0x42}));
  EXPECT_EQ(bytes.substr(50, 4), Bytes({0x00, 0x80, 0x96, 0x42}));
  EXPECT_EQ(bytes.substr(54), "line" + std::string(76, ' '));
}

TEST(PrefixRecordBytes, OverlongTextsAreCut) {
  PrefixRecord record;
  record.prefix = "ABCDEF";
  record.country = std::string(40, 'c');
  record.continent = "South America";
  std::string bytes;
  EncodePrefixRecord(record, std::string(90, 'd'), bytes);
  ASSERT_EQ(bytes.size(), 134u);
  EXPECT_EQ(bytes.substr(2, 4), "ABCD");
  EXPECT_EQ(bytes.substr(8, 28), std::string(28, 'c'));
  EXPECT_EQ(bytes.substr(36, 10), "South Amer");
  EXPECT_EQ(bytes.substr(54), std::string(80, 'd'));
}

// Any bit pattern of the reals survives a round trip: NaN, infinities, absurd values.
TEST(PrefixRecordBytes, DecodeGivesBackEveryFieldAndOddReals) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float values[] = {-33.9f, 1e30f, nan, std::numeric_limits<float>::infinity(), -0.0f};
  for (float value : values) {
    PrefixRecord record;
    record.recordNumber = -300;
    record.prefix = "9A";
    record.zone = 32767;
    record.country = "Croatia";
    record.continent = "Europe";
    record.latitude = value;
    record.longitude = -value;
    std::string bytes;
    EncodePrefixRecord(record, "shown", bytes);
    std::string file = "xx" + bytes;  // decoding starts at an offset
    PrefixRecord back;
    std::string line;
    DecodePrefixRecord(file, 2, back, line);
    EXPECT_EQ(back.recordNumber, -300);
    EXPECT_EQ(back.prefix, "9A  ");
    EXPECT_EQ(back.zone, 32767);
    EXPECT_EQ(back.country, "Croatia" + std::string(21, ' '));
    EXPECT_EQ(back.continent, "Europe    ");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.latitude), std::bit_cast<std::uint32_t>(value));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.longitude), std::bit_cast<std::uint32_t>(-value));
    EXPECT_EQ(line, "shown" + std::string(75, ' '));
  }
}
