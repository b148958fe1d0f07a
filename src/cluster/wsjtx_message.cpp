#include "cluster/wsjtx_message.h"

#include <cstring>

#include "cluster/cluster_line_reader.h"

namespace {

// Reads the QDataStream fields one after another; once a field does not fit, every read after
// it fails too.
class DataStream {
 public:
  explicit DataStream(std::string_view bytes) : bytes_(bytes) {}

  bool Good() const { return good_; }
  bool AtEnd() const { return at_ == bytes_.size(); }

  std::uint64_t Unsigned(std::size_t size) {
    if (!Fits(size)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += size;
    return value;
  }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Unsigned(4)); }
  bool Bool() { return Unsigned(1) != 0; }
  double Double() {
    const std::uint64_t bits = Unsigned(8);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // A QByteArray of UTF-8: its length (0xFFFFFFFF for a null one), then the bytes. The text is
  // kept as harmless as a cluster's line: no control character, a tab a blank.
  std::string Utf8() {
    const std::uint32_t length = U32();
    if (!good_ || length == 0xFFFFFFFF) return {};
    if (!Fits(length)) return {};
    const std::string_view text = bytes_.substr(at_, length);
    at_ += length;
    return HarmlessClusterText(text, kClusterLineBuffer);
  }

 private:
  bool Fits(std::size_t size) {
    if (good_ && size <= bytes_.size() - at_) return true;
    good_ = false;
    return false;
  }
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool good_ = true;
};

void ReadStatus(DataStream& in, WsjtxStatus& status) {
  status.dialHz = in.Unsigned(8);
  status.mode = in.Utf8();
  in.Utf8();  // the DX call
  in.Utf8();  // the report
  in.Utf8();  // the transmit mode
  in.Bool();  // transmitting enabled
  in.Bool();  // transmitting
  in.Bool();  // decoding
  in.U32();   // receive offset
  in.U32();   // transmit offset
  status.deCall = in.Utf8();
  status.deGrid = in.Utf8();
  // Later fields (the DX grid, the watchdog, sub-mode ...) are not needed.
}

void ReadDecode(DataStream& in, WsjtxDecode& decode) {
  decode.isNew = in.Bool();
  decode.millisecondsOfDay = in.U32();
  decode.snr = static_cast<std::int32_t>(in.U32());
  decode.deltaSeconds = in.Double();
  decode.offsetHz = in.U32();
  decode.mode = in.Utf8();
  decode.message = in.Utf8();
  // Sent from WSJT-X 2.0 on; older clients end before them.
  if (!in.AtEnd()) decode.lowConfidence = in.Bool();
  if (!in.AtEnd()) decode.offAir = in.Bool();
}

constexpr std::uint32_t kMillisecondsOfDay = 24u * 3600u * 1000u;

}  // namespace

std::optional<WsjtxMessage> ReadWsjtxMessage(std::string_view datagram) {
  DataStream in(datagram);
  if (in.U32() != kWsjtxMagic || !in.Good()) return std::nullopt;
  WsjtxMessage message;
  message.schema = in.U32();
  if (message.schema < kWsjtxLowestSchema || message.schema > kWsjtxHighestSchema) return std::nullopt;
  const std::uint32_t type = in.U32();
  message.id = in.Utf8();
  if (!in.Good()) return std::nullopt;
  switch (type) {
    case static_cast<std::uint32_t>(WsjtxType::kHeartbeat): message.maximumSchema = in.U32(); break;
    case static_cast<std::uint32_t>(WsjtxType::kStatus): ReadStatus(in, message.status); break;
    case static_cast<std::uint32_t>(WsjtxType::kDecode):
      ReadDecode(in, message.decode);
      if (message.decode.millisecondsOfDay >= kMillisecondsOfDay) return std::nullopt;
      break;
    case static_cast<std::uint32_t>(WsjtxType::kClear):
    case static_cast<std::uint32_t>(WsjtxType::kClose): break;
    default: return std::nullopt;
  }
  if (!in.Good()) return std::nullopt;
  message.type = static_cast<WsjtxType>(type);
  return message;
}
