#pragma once
// The UDP messages WSJT-X and JTDX send to a companion program: a header (the magic number
// 0xADBCCBDA, the schema, the message type, the client's id) and the fields of the type, all
// big-endian as Qt's QDataStream writes them. Read here: Heartbeat, Status, Decode, Clear and
// Close; any other type, schema or a datagram whose lengths do not fit is not read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint32_t kWsjtxMagic = 0xADBCCBDA;
// The schemas read: 2, and 3, which sends these types the same way.
inline constexpr std::uint32_t kWsjtxLowestSchema = 2;
inline constexpr std::uint32_t kWsjtxHighestSchema = 3;

enum class WsjtxType : std::uint32_t { kHeartbeat = 0, kStatus = 1, kDecode = 2, kClear = 3, kClose = 6 };

struct WsjtxStatus {
  std::uint64_t dialHz = 0;
  std::string mode;    // "FT8"
  std::string deCall;  // the operator's own call; may be empty
  std::string deGrid;
};

struct WsjtxDecode {
  bool isNew = true;
  std::uint32_t millisecondsOfDay = 0;  // UTC
  std::int32_t snr = 0;                 // dB
  double deltaSeconds = 0;
  std::uint32_t offsetHz = 0;  // above the dial frequency
  std::string mode;            // the decoder's mode character ("~" FT8, "+" FT4, "#" JT65 ...)
  std::string message;         // "CQ K1ABC FN42"
  bool lowConfidence = false;
  bool offAir = false;  // a replay of recorded audio
};

struct WsjtxMessage {
  WsjtxType type = WsjtxType::kHeartbeat;
  std::uint32_t schema = 0;
  std::string id;  // the client: "WSJT-X", "JTDX" or a configuration's name
  WsjtxStatus status;
  WsjtxDecode decode;
  std::uint32_t maximumSchema = 0;  // a heartbeat's
};

// The message of one datagram; nullopt when it is not one of the types read (see above).
std::optional<WsjtxMessage> ReadWsjtxMessage(std::string_view datagram);
