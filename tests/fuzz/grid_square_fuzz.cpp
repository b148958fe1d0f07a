// Grid squares both ways. A typed text is read as far as it goes and gives a centre on the
// globe whose own square starts with what was read; a point on the globe gives a square of
// 4 or 6 characters in their places. The first byte picks the mode (bit 0: six characters);
// the rest is the typed text, and its first 8 bytes are also a latitude and longitude.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "geo/angles.h"
#include "geo/grid_square.h"

namespace {

constexpr float kHalfTurn = 3.14159265f;

bool InPlaces(const std::string& square) {
  if (square.size() != 4 && square.size() != 6) return false;
  // 90 N and 180 E belong to the field beyond R.
  const auto field = [](char c) { return c >= 'A' && c <= 'S'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto subsquare = [](char c) { return c >= 'A' && c <= 'X'; };
  if (!field(square[0]) || !field(square[1]) || !digit(square[2]) || !digit(square[3])) return false;
  return square.size() == 4 || (subsquare(square[4]) && subsquare(square[5]));
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void CheckTyped(const std::string& text, bool six) {
  const auto centre = TypedGridSquareCentre(text, six);
  if (!centre) return;
  FUZZ_CHECK(std::fabs(centre->latitude) <= kHalfTurn / 2 && std::fabs(centre->longitude) <= kHalfTurn);
  const std::string square = GridSquareOf(RadToDeg(centre->latitude), RadToDeg(centre->longitude), six);
  FUZZ_CHECK(InPlaces(square));
  // The field always, and the square and subsquare when their characters stand in place.
  const std::string typed = UpperCase(text);
  std::size_t read = 2;
  if (typed.size() >= 4 && std::isdigit(static_cast<unsigned char>(typed[2])) &&
      std::isdigit(static_cast<unsigned char>(typed[3]))) {
    read = 4;
    if (six && typed.size() >= 6 && typed[4] >= 'A' && typed[4] <= 'X' && typed[5] >= 'A' && typed[5] <= 'X') read = 6;
  }
  FUZZ_CHECK(square.compare(0, read, typed, 0, read) == 0);

  const auto exact = GridSquareCentre(text, six);
  if (exact) {
    FUZZ_CHECK(std::fabs(exact->latitude) <= kHalfTurn / 2 && std::fabs(exact->longitude) <= kHalfTurn);
  }
}

void CheckPoint(float latitude, float longitude, bool six) {
  const std::string square = GridSquareOf(latitude, longitude, six);
  const bool onGlobe = latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180;
  FUZZ_CHECK(square.empty() == !onGlobe);
  if (onGlobe) FUZZ_CHECK(InPlaces(square) && square.size() == (six ? 6u : 4u));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool six = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckTyped(text, six);
  float point[2] = {0, 0};
  std::memcpy(point, text.data(), text.size() < sizeof point ? text.size() : sizeof point);
  CheckPoint(point[0], point[1], six);
  // The same point brought onto the globe, as a typed latitude and longitude would be.
  if (std::isfinite(point[0]) && std::isfinite(point[1])) {
    CheckPoint(std::fmod(point[0], 90.0f), std::fmod(point[1], 180.0f), six);
  }
  return 0;
}
