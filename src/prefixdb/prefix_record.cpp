#include "prefixdb/prefix_record.h"

#include <bit>

namespace {
constexpr std::size_t kNumberAt = 0;
constexpr std::size_t kPrefixAt = 2;
constexpr std::size_t kZoneAt = 6;
constexpr std::size_t kCountryAt = 8;
constexpr std::size_t kContinentAt = 36;
constexpr std::size_t kLatitudeAt = 46;
constexpr std::size_t kLongitudeAt = 50;
constexpr std::size_t kDisplayLineAt = 54;

void AppendInt16(std::string& bytes, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes.push_back(static_cast<char>(bits & 0xFF));
  bytes.push_back(static_cast<char>(bits >> 8));
}

void AppendFloat(std::string& bytes, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

std::uint8_t ByteAt(const std::string& bytes, std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); }

std::int16_t Int16At(const std::string& bytes, std::size_t at) {
  const auto bits = static_cast<std::uint16_t>(ByteAt(bytes, at) | (ByteAt(bytes, at + 1) << 8));
  return static_cast<std::int16_t>(bits);
}

float FloatAt(const std::string& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | ByteAt(bytes, at + static_cast<std::size_t>(i));
  return std::bit_cast<float>(bits);
}
}  // namespace

std::string FixedWidthText(const std::string& text, int width) {
  std::string fixed = text.substr(0, static_cast<std::size_t>(width));
  fixed.resize(static_cast<std::size_t>(width), ' ');
  return fixed;
}

void EncodePrefixRecord(const PrefixRecord& record, const std::string& displayLine, std::string& bytes) {
  bytes.clear();
  bytes.reserve(kPrefixRecordBytes);
  AppendInt16(bytes, record.recordNumber);
  bytes += FixedWidthText(record.prefix, kPrefixWidth);
  AppendInt16(bytes, record.zone);
  bytes += FixedWidthText(record.country, kCountryWidth);
  bytes += FixedWidthText(record.continent, kContinentWidth);
  AppendFloat(bytes, record.latitude);
  AppendFloat(bytes, record.longitude);
  bytes += FixedWidthText(displayLine, kDisplayLineWidth);
}

void DecodePrefixRecord(const std::string& bytes, std::size_t offset, PrefixRecord& record, std::string& displayLine) {
  record.recordNumber = Int16At(bytes, offset + kNumberAt);
  record.prefix = bytes.substr(offset + kPrefixAt, kPrefixWidth);
  record.zone = Int16At(bytes, offset + kZoneAt);
  record.country = bytes.substr(offset + kCountryAt, kCountryWidth);
  record.continent = bytes.substr(offset + kContinentAt, kContinentWidth);
  record.latitude = FloatAt(bytes, offset + kLatitudeAt);
  record.longitude = FloatAt(bytes, offset + kLongitudeAt);
  displayLine = bytes.substr(offset + kDisplayLineAt, kDisplayLineWidth);
}
