// WSJT-X's and JTDX's UDP messages, built here from the protocol's description, read into spots;
// what does not read is ignored and counted.
#include "cluster/wsjtx_spots.h"

#include <gtest/gtest.h>

#include "support/wsjtx_datagrams.h"

namespace {

constexpr std::uint32_t kAt1234 = (12 * 60 + 34) * 60000 + 15000;

TEST(WsjtxMessage, TheFiveTypesAreRead) {
  const std::optional<WsjtxMessage> heartbeat =
      ReadWsjtxMessage(WsjtxDatagram(0, "JTDX").U32(3).Utf8("2.2.159").Utf8("").Bytes());
  ASSERT_TRUE(heartbeat);
  EXPECT_EQ(heartbeat->type, WsjtxType::kHeartbeat);
  EXPECT_EQ(heartbeat->id, "JTDX");
  EXPECT_EQ(heartbeat->maximumSchema, 3u);

  const std::optional<WsjtxMessage> status = ReadWsjtxMessage(WsjtxStatusDatagram(14074000, "FT8", "W1AW"));
  ASSERT_TRUE(status);
  EXPECT_EQ(status->type, WsjtxType::kStatus);
  EXPECT_EQ(status->status.dialHz, 14074000u);
  EXPECT_EQ(status->status.mode, "FT8");
  EXPECT_EQ(status->status.deCall, "W1AW");
  EXPECT_EQ(status->status.deGrid, "FN20");

  const std::optional<WsjtxMessage> decode = ReadWsjtxMessage(WsjtxDecodeDatagram(kAt1234, -12, 1234, "CQ K1ABC FN42"));
  ASSERT_TRUE(decode);
  EXPECT_EQ(decode->type, WsjtxType::kDecode);
  EXPECT_EQ(decode->decode.millisecondsOfDay, kAt1234);
  EXPECT_EQ(decode->decode.snr, -12);
  EXPECT_EQ(decode->decode.deltaSeconds, 0.2);
  EXPECT_EQ(decode->decode.offsetHz, 1234u);
  EXPECT_EQ(decode->decode.message, "CQ K1ABC FN42");

  // The texts are made as harmless as a cluster's lines.
  const std::optional<WsjtxMessage> hostile =
      ReadWsjtxMessage(WsjtxDecodeDatagram(kAt1234, -12, 1234, "CQ\tK1ABC\a FN42\n\x1b[2J", "WSJT\x9b-X"));
  ASSERT_TRUE(hostile);
  EXPECT_EQ(hostile->decode.message, "CQ K1ABC  FN42");
  EXPECT_EQ(hostile->id, "WSJT-X");

  // Clear with and without its window; Close; schema 3 as 2.
  for (const std::string& datagram :
       {WsjtxDatagram(3).Bytes(), WsjtxDatagram(3).Unsigned(2, 1).Bytes(), WsjtxDatagram(6, "WSJT-X", 3).Bytes()}) {
    EXPECT_TRUE(ReadWsjtxMessage(datagram));
  }
}

TEST(WsjtxMessage, UnknownTypesSchemasAndLyingLengthsAreNotRead) {
  const std::string decode = WsjtxDecodeDatagram(kAt1234, -12, 1234, "CQ K1ABC FN42");
  std::string lyingLength = decode;
  lyingLength[15] = '\x7f';  // the id's length, far beyond the datagram
  std::string hugeLength = decode;
  hugeLength.replace(12, 4, "\xff\xff\xff\xfe");
  const std::string notRead[] = {
      "",
      decode.substr(0, 3),
      decode.substr(0, decode.size() - 12),  // cut inside the message text
      lyingLength,
      hugeLength,
      WsjtxDatagram(2, "WSJT-X", 1).Bytes() + decode.substr(22),
      WsjtxDatagram(2, "WSJT-X", 4).Bytes() + decode.substr(22),
      WsjtxDatagram(2, "WSJT-X", 2, 0xDACBBCAD).Bytes() + decode.substr(22),
      WsjtxDatagram(5).Bytes(),   // QSO Logged: not read
      WsjtxDatagram(99).Bytes(),  // no such type
      WsjtxDecodeDatagram(24 * 3600 * 1000, -12, 1234, "CQ K1ABC FN42"),
  };
  for (const std::string& datagram : notRead) EXPECT_FALSE(ReadWsjtxMessage(datagram)) << datagram.size();
}

TEST(WsjtxSpots, TheStationHeardInAMessage) {
  struct Case {
    const char* message;
    const char* call;  // empty: none
    const char* grid;
    bool cq;
  };
  const Case cases[] = {
      {"CQ K1ABC FN42", "K1ABC", "FN42", true},
      {"CQ DX K1ABC FN42", "K1ABC", "FN42", true},
      {"CQ POTA <PJ4/K1ABC>", "PJ4/K1ABC", "", true},
      {"cq ja1abc pm95", "JA1ABC", "PM95", true},
      {"W1AW K1ABC FN42", "K1ABC", "FN42", false},
      {"W1AW K1ABC -12", "K1ABC", "", false},
      {"W1AW K1ABC RR73", "K1ABC", "", false},
      {"W1AW K1ABC R-05", "K1ABC", "", false},
      {"TNX BOB 73 GL", "", "", false},
      {"CQ", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::optional<HeardStation> heard = HeardInMessage(c.message);
    ASSERT_EQ(heard.has_value(), *c.call != '\0');
    if (!heard) continue;
    EXPECT_EQ(heard->call, c.call);
    EXPECT_EQ(heard->grid, c.grid);
    EXPECT_EQ(heard->cq, c.cq);
  }
}

TEST(WsjtxSpots, EachDecodedCallIsASpotOnTheDialPlusItsOffset) {
  WsjtxSpotReader reader;
  // Before any Status the dial frequency is not known: no spot.
  EXPECT_FALSE(reader.Read(WsjtxDecodeDatagram(kAt1234, -12, 1234, "CQ K1ABC FN42")));
  EXPECT_FALSE(reader.Read(WsjtxStatusDatagram(14074000, "FT8", "W1AW")));
  const std::optional<WsjtxSpot> cq = reader.Read(WsjtxDecodeDatagram(kAt1234, -12, 1234, "CQ K1ABC FN42"));
  ASSERT_TRUE(cq);
  EXPECT_TRUE(cq->cq);
  EXPECT_EQ(cq->snr, -12);
  EXPECT_EQ(cq->spot.dxCall, "K1ABC");
  EXPECT_EQ(cq->spot.locator, "FN42");
  EXPECT_EQ(cq->spot.frequencyKhz, 14075.234);
  EXPECT_EQ(cq->spot.frequencyText, "14075.2");
  EXPECT_EQ(cq->spot.spotter, "W1AW");
  EXPECT_EQ(cq->spot.comment, "FT8 -12 dB");
  EXPECT_EQ(cq->spot.hour, 12);
  EXPECT_EQ(cq->spot.minute, 34);
  const std::optional<WsjtxSpot> answer = reader.Read(WsjtxDecodeDatagram(kAt1234, 3, 800, "K1ABC JA1XYZ PM95"));
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->cq);
  EXPECT_EQ(answer->spot.dxCall, "JA1XYZ");
  EXPECT_EQ(answer->spot.comment, "FT8 +3 dB");
  // Two clients at once, each on its own dial; JTDX's Close forgets its dial.
  EXPECT_FALSE(reader.Read(WsjtxStatusDatagram(7074000, "FT8", "", "JTDX")));
  const std::optional<WsjtxSpot> other = reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "CQ VP2EAA FK88", "JTDX"));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->spot.frequencyKhz, 7074.5);
  EXPECT_EQ(other->spot.spotter, "JTDX");
  EXPECT_FALSE(reader.Read(WsjtxDatagram(6, "JTDX").Bytes()));
  EXPECT_FALSE(reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "CQ VP2EAA FK88", "JTDX")));
  // A replay of recorded audio and free text are no spots; none of these was ignored.
  EXPECT_FALSE(reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "CQ VP2EAA FK88", "WSJT-X", true)));
  EXPECT_FALSE(reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "TNX 73")));
  EXPECT_EQ(reader.IgnoredDatagrams(), 0u);
  // Made-up clients beyond the few kept find no room; those known keep theirs.
  for (std::size_t i = 0; i < 2 * kWsjtxClients; ++i) {
    reader.Read(WsjtxStatusDatagram(3573000, "FT8", "", "client" + std::to_string(i)));
  }
  EXPECT_TRUE(reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "CQ VP2EAA FK88", "client0")));
  EXPECT_FALSE(reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "CQ VP2EAA FK88", "client20")));
  EXPECT_TRUE(reader.Read(WsjtxDecodeDatagram(kAt1234, -3, 500, "CQ VP2EAA FK88")));
  EXPECT_FALSE(reader.Read("junk"));
  EXPECT_FALSE(reader.Read(WsjtxDatagram(99).Bytes()));
  EXPECT_EQ(reader.IgnoredDatagrams(), 2u);
}

}  // namespace
