#pragma once
// WSJT-X's UDP datagrams built as its protocol describes them (big-endian QDataStream), for the
// tests: a header, then the fields of Heartbeat, Status, Decode, Clear or Close.
#include <cstdint>
#include <cstring>
#include <string>

class WsjtxDatagram {
 public:
  WsjtxDatagram(std::uint32_t type, const std::string& id = "WSJT-X", std::uint32_t schema = 2,
                std::uint32_t magic = 0xADBCCBDA) {
    U32(magic).U32(schema).U32(type).Utf8(id);
  }

  WsjtxDatagram& Unsigned(std::uint64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) bytes_ += static_cast<char>((value >> shift) & 0xFF);
    return *this;
  }
  WsjtxDatagram& U32(std::uint32_t value) { return Unsigned(value, 4); }
  WsjtxDatagram& Bool(bool value) { return Unsigned(value ? 1 : 0, 1); }
  WsjtxDatagram& Double(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Unsigned(bits, 8);
  }
  WsjtxDatagram& Utf8(const std::string& text) {
    U32(static_cast<std::uint32_t>(text.size()));
    bytes_ += text;
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A Status: the dial frequency (Hz), the mode and the operator's call and grid.
inline std::string WsjtxStatusDatagram(std::uint64_t dialHz, const std::string& mode, const std::string& deCall,
                                       const std::string& id = "WSJT-X") {
  WsjtxDatagram datagram(1, id);
  datagram.Unsigned(dialHz, 8).Utf8(mode).Utf8("").Utf8("").Utf8(mode).Bool(false).Bool(false).Bool(true);
  datagram.U32(1500).U32(1500).Utf8(deCall).Utf8("FN20").Utf8("").Bool(false).Utf8("").Bool(false);
  datagram.Unsigned(0, 1).U32(0xFFFFFFFF).U32(0xFFFFFFFF).Utf8("Default").Utf8("");
  return datagram.Bytes();
}

// A Decode at a time of day (ms), with its SNR, audio offset (Hz) and message.
inline std::string WsjtxDecodeDatagram(std::uint32_t millisecondsOfDay, int snr, std::uint32_t offsetHz,
                                       const std::string& message, const std::string& id = "WSJT-X",
                                       bool offAir = false) {
  WsjtxDatagram datagram(2, id);
  datagram.Bool(true).U32(millisecondsOfDay).U32(static_cast<std::uint32_t>(snr)).Double(0.2).U32(offsetHz);
  datagram.Utf8("~").Utf8(message).Bool(false).Bool(offAir);
  return datagram.Bytes();
}
