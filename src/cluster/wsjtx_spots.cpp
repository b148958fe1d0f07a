/*
 * Turns WSJT-X datagrams into spots by joining two kinds of message. A Status is stored under its
 * client's id, and a later Decode from the same id takes the dial frequency, mode and operator's
 * call from it. HeardInMessage picks the calling station out of the decoded text. A Decode without
 * a stored Status gives no spot, and Close removes the entry.
 */
#include "cluster/wsjtx_spots.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "base/text.h"
#include "numtext/plain_text.h"

namespace {

// Letters, digits and slashes, with a letter and a digit, 3 ... 13 characters ("K1ABC/P").
bool LooksLikeCall(std::string_view text) {
  // These tests tell a call from the word after CQ: "DX" is too short and "POTA" has no digit.
  if (text.size() < 3 || text.size() > 13) return false;
  bool letter = false;
  bool digit = false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    letter = letter || std::isalpha(byte) != 0;
    digit = digit || std::isdigit(byte) != 0;
    if (!std::isalnum(byte) && c != '/') return false;
  }
  return letter && digit;
}

// A four-character grid square; "RR73" is the roger, not the square.
bool IsGrid(std::string_view text) {
  // "RR73" would otherwise pass, as R is a valid field letter. The letters must already be upper
  // case.
  if (text.size() != 4 || text == "RR73") return false;
  const auto field = [](char c) { return c >= 'A' && c <= 'R'; };
  return field(text[0]) && field(text[1]) && std::isdigit(static_cast<unsigned char>(text[2])) &&
         std::isdigit(static_cast<unsigned char>(text[3]));
}

// A call the message carries as a hash is shown in angle brackets: "<PJ4/K1ABC>".
std::string_view WithoutBrackets(std::string_view word) {
  // "<...>" is stripped as well, and the remaining "..." then fails LooksLikeCall.
  if (word.size() > 2 && word.front() == '<' && word.back() == '>') return word.substr(1, word.size() - 2);
  return word;
}

}  // namespace

std::optional<HeardStation> HeardInMessage(std::string_view message) {
  const std::string upper = UpperCaseText(message);
  // The words are views into `upper`, so what is kept must be copied out before returning.
  const std::vector<std::string_view> words = WordsOf(upper);
  if (words.size() < 2) return std::nullopt;
  HeardStation heard;
  // In "K1ABC W9XYZ EN37" the second word is the sender, W9XYZ.
  std::size_t callWord = 1;
  if (words[0] == "CQ" || words[0] == "QRZ") {
    heard.cq = true;
    // "CQ DX K1ABC FN42", "CQ POTA K1ABC": a word that is not a call before the call.
    if (words.size() >= 3 && !LooksLikeCall(WithoutBrackets(words[1]))) callWord = 2;
  }
  const std::string_view call = WithoutBrackets(words[callWord]);
  if (!LooksLikeCall(call)) return std::nullopt;
  heard.call = std::string(call);
  // Only the word right after the call can be the grid; a report such as "-12" leaves it empty.
  if (callWord + 1 < words.size() && IsGrid(words[callWord + 1])) heard.grid = std::string(words[callWord + 1]);
  return heard;
}

std::optional<WsjtxSpot> WsjtxSpotReader::Read(std::string_view datagram) {
  const std::optional<WsjtxMessage> message = ReadWsjtxMessage(datagram);
  if (!message) {
    ++ignored_;
    return std::nullopt;
  }
  switch (message->type) {
    case WsjtxType::kStatus:
      // When the table is full, known clients are still updated but a new id is turned away until
      // a Close frees a place.
      if (statusOf_.size() < kWsjtxClients || statusOf_.count(message->id) != 0) {
        statusOf_[message->id] = message->status;
      }
      return std::nullopt;
    case WsjtxType::kClose: statusOf_.erase(message->id); return std::nullopt;
    case WsjtxType::kDecode: break;
    case WsjtxType::kHeartbeat:
    case WsjtxType::kClear: return std::nullopt;
  }
  const auto status = statusOf_.find(message->id);
  const WsjtxDecode& decode = message->decode;
  if (status == statusOf_.end() || decode.offAir) return std::nullopt;
  const std::optional<HeardStation> heard = HeardInMessage(decode.message);
  if (!heard) return std::nullopt;
  WsjtxSpot result;
  result.snr = decode.snr;
  result.cq = heard->cq;
  DxSpot& spot = result.spot;
  spot.spotter = status->second.deCall.empty() ? message->id : status->second.deCall;
  // A dial of 14074000 Hz and an offset of 1500 Hz give 14075500 Hz, written as "14075.5" kHz.
  const double hz = static_cast<double>(status->second.dialHz) + decode.offsetHz;
  spot.frequencyKhz = hz / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", spot.frequencyKhz);
  spot.frequencyText = text;
  spot.dxCall = heard->call;
  spot.locator = heard->grid;
  // The buffer can be reused because frequencyText holds its own copy. The sign is always written,
  // as in "FT8 +5 dB".
  std::snprintf(text, sizeof text, "%+d dB", static_cast<int>(decode.snr));
  spot.comment = status->second.mode + " " + text;
  // 45296000 ms is 754 whole minutes, thus 12:34. ReadWsjtxMessage refuses times of a full day or
  // more, so the hour stays below 24.
  const std::uint32_t minutes = decode.millisecondsOfDay / 60000;
  spot.hour = static_cast<int>(minutes / 60);
  spot.minute = static_cast<int>(minutes % 60);
  return result;
}
