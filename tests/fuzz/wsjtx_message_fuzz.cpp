// WSJT-X's UDP messages, several datagrams of one input split at each "\xAD\xBC\xCB\xDA" magic:
// a message read is one of the five types of a schema read, and a spot made of it has a call,
// a time of day and text without control characters; what does not read is counted.
#include <cstdint>
#include <string>
#include <string_view>

#include "cluster/wsjtx_spots.h"
#include "fuzz/fuzz_check.h"

namespace {

void CheckText(const std::string& text) {
  for (char c : text) FUZZ_CHECK(static_cast<unsigned char>(c) >= 32 && c != 127);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  constexpr std::string_view kMagic = "\xAD\xBC\xCB\xDA";
  WsjtxSpotReader reader;
  std::size_t datagrams = 0;
  for (std::size_t start = 0; start < input.size();) {
    std::size_t next = input.find(kMagic, start + 1);
    if (next == std::string_view::npos) next = input.size();
    const std::string_view datagram = input.substr(start, next - start);
    start = next;
    ++datagrams;
    const std::optional<WsjtxMessage> message = ReadWsjtxMessage(datagram);
    if (message) {
      FUZZ_CHECK(message->schema >= kWsjtxLowestSchema && message->schema <= kWsjtxHighestSchema);
      CheckText(message->id);
      CheckText(message->decode.message);
    }
    const std::optional<WsjtxSpot> spot = reader.Read(datagram);
    if (spot) {
      FUZZ_CHECK(message && message->type == WsjtxType::kDecode);
      FUZZ_CHECK(!spot->spot.dxCall.empty());
      FUZZ_CHECK(spot->spot.hour >= 0 && spot->spot.hour < 24 && spot->spot.minute >= 0 && spot->spot.minute < 60);
      CheckText(spot->spot.comment);
      CheckText(spot->spot.spotter);
    }
    FUZZ_CHECK(reader.IgnoredDatagrams() <= datagrams);
  }
  return 0;
}
