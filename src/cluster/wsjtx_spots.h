#pragma once
// Spots from WSJT-X's and JTDX's messages: each decoded CQ, and each decoded message's calling
// station, becomes a spot on the dial frequency of the client's last Status plus the decode's
// audio offset, with its SNR and the grid the message gives.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "cluster/spot_line.h"
#include "cluster/wsjtx_message.h"

struct WsjtxSpot {
  DxSpot spot;  // the spotter is the operator's own call from the Status (else the client's id)
  int snr = 0;  // dB
  bool cq = false;
};

// The station heard in a decoded message and its grid: "CQ [DX|NA|...] CALL [GRID]" is a CQ of
// CALL; "TO FROM [GRID|report|RR73|73]" is FROM's call. nullopt for free text.
struct HeardStation {
  std::string call;
  std::string grid;  // upper case; empty when the message gives none
  bool cq = false;
};
std::optional<HeardStation> HeardInMessage(std::string_view message);

// The most clients whose Status is kept at once: a sender that makes up new ids finds no room.
inline constexpr std::size_t kWsjtxClients = 16;

class WsjtxSpotReader {
 public:
  // The spot of one datagram, if it is a decode with a station heard after a Status gave the
  // dial frequency; a datagram that is not a message read (ReadWsjtxMessage) is counted.
  std::optional<WsjtxSpot> Read(std::string_view datagram);
  std::size_t IgnoredDatagrams() const { return ignored_; }

 private:
  std::map<std::string, WsjtxStatus> statusOf_;  // by the client's id
  std::size_t ignored_ = 0;
};
