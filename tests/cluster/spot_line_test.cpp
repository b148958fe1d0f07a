// Reading DX-cluster lines: the forms servers send, and the lines that are not spots.
#include "cluster/spot_line.h"

#include <gtest/gtest.h>

namespace {

struct SpotCase {
  const char* line;
  SpotLineKind kind;
  const char* call;
  double khz;
  int hour;
  int minute;
  const char* locator;
  const char* comment;
};

TEST(SpotLine, ReadsTheFormsServersSend) {
  const SpotCase cases[] = {
      {"DX de W3LPL:     14025.0  JA1ABC       CQ up 2                        1234Z FN20", SpotLineKind::kSpot,
       "JA1ABC", 14025.0, 12, 34, "FN20", "CQ up 2"},
      {"DX de K1TTT:      7005.5  vp2eaa       big signal                     0102Z\r", SpotLineKind::kSpot, "VP2EAA",
       7005.5, 1, 2, "", "big signal"},
      {"DX de DL8LAS-#:  21074.0  K1ABC/VP9                                   2359Z JO31LK", SpotLineKind::kSpot,
       "K1ABC/VP9", 21074.0, 23, 59, "JO31LK", ""},
      {"dx de G4ABC:144300.0 F4XYZ tropo 1800Z", SpotLineKind::kSpot, "F4XYZ", 144300.0, 18, 0, "", "tropo"},
      {"DX de W1AW:   14200.0  K1ABC  QSX 14195 1200Z  0000Z", SpotLineKind::kSpot, "K1ABC", 14200, 0, 0, "",
       "QSX 14195 1200Z"},
      // A node with beeps, tabs, two blanks after "de"; 630 m and 2200 m.
      {"DX de K3ZO:  14025.0  JA1ABC  CQ  1234Z\a", SpotLineKind::kSpot, "JA1ABC", 14025.0, 12, 34, "", "CQ"},
      {"DX de  K3ZO:\t7005.0\tVP2EAA\tup 1\t0102Z", SpotLineKind::kSpot, "VP2EAA", 7005.0, 1, 2, "", "up 1"},
      {"DX de W3LPL:  137.0  JA1ABC  LF 1234Z", SpotLineKind::kSpot, "JA1ABC", 137.0, 12, 34, "", "LF"},
      {"DX de W3LPL:  475.5  JA1ABC  MF 1234Z", SpotLineKind::kSpot, "JA1ABC", 475.5, 12, 34, "", "MF"},
      // The answer to sh/dx, with and without the date.
      {"  14025.0  JA1ABC      5-Jan-2027 1234Z  CQ up 2                 <W3LPL>", SpotLineKind::kSpot, "JA1ABC",
       14025.0, 12, 34, "", "CQ up 2"},
      {"7005.5 vp2eaa 05-Jan-2027 0102Z <K1TTT>", SpotLineKind::kSpot, "VP2EAA", 7005.5, 1, 2, "", ""},
      {"21074.0\tK1ABC/VP9  2359Z  FT8 -12  <DL8LAS-#>", SpotLineKind::kSpot, "K1ABC/VP9", 21074.0, 23, 59, "",
       "FT8 -12"},
  };
  for (const SpotCase& c : cases) {
    SCOPED_TRACE(c.line);
    const SpotLineReading reading = ReadSpotLine(c.line);
    ASSERT_EQ(reading.kind, c.kind);
    EXPECT_EQ(reading.spot.dxCall, c.call);
    EXPECT_EQ(reading.spot.frequencyKhz, c.khz);
    EXPECT_EQ(reading.spot.hour, c.hour);
    EXPECT_EQ(reading.spot.minute, c.minute);
    EXPECT_EQ(reading.spot.locator, c.locator);
    EXPECT_EQ(reading.spot.comment, c.comment);
  }
}

TEST(SpotLine, OtherLinesAndDamagedSpotsAreToldApart) {
  const std::pair<std::string, SpotLineKind> cases[] = {
      {"Hello W1AW, welcome to the cluster", SpotLineKind::kOtherLine},
      {"", SpotLineKind::kOtherLine},
      {"W1AW de N1MM-1 21-Dec-2026 0712Z >", SpotLineKind::kOtherLine},
      {"DX de W3LPL:  14025.0  JA1ABC  CQ\x01 1234Z", SpotLineKind::kControlCharacter},
      {"DX de W3LPL:  14025.0  JA1ABC  " + std::string(200, 'x') + " 1234Z", SpotLineKind::kTooLong},
      {"DX de W3LPL:  135.0  JA1ABC  LF 1234Z", SpotLineKind::kFrequencyOutside},
      {"  14025.0  JA1ABC  5-Jan-2027 1234Z  CQ", SpotLineKind::kOtherLine},  // no spotter: not sh/dx
      {"  14025.0  JA1ABC  5-Jan-2027  CQ  <W3LPL>", SpotLineKind::kOtherLine},
      {"  100.0  JA1ABC  1234Z  <W3LPL>", SpotLineKind::kFrequencyOutside},
      {"  14025.0  JA1ABC  1234Z  \x01  <W3LPL>", SpotLineKind::kControlCharacter},
      {"DX de W3LPL:  432100.0  JA1ABC  UHF 1234Z", SpotLineKind::kFrequencyOutside},
      {"DX de W3LPL:  14025.0  JA1ABC  CQ", SpotLineKind::kMalformed},
      {"DX de W3LPL:  14025.0  JA1ABC  2460Z", SpotLineKind::kMalformed},
      {"DX de W3LPL:  fourteen  JA1ABC  1234Z", SpotLineKind::kMalformed},
      {"DX de W3LPL  14025.0  JA1ABC  1234Z", SpotLineKind::kMalformed},
      {"DX de W3LPL:  1234Z", SpotLineKind::kMalformed},
  };
  for (const auto& [line, kind] : cases) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ReadSpotLine(line).kind, kind);
  }
  // Cut short on the way: a spot line is too long, another line stays what it is.
  EXPECT_EQ(ReadSpotLine("DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z", true).kind, SpotLineKind::kTooLong);
  EXPECT_EQ(ReadSpotLine("Hello", true).kind, SpotLineKind::kOtherLine);
  EXPECT_EQ(WithoutControlCharacters("DX\a de\x1b[2J W1AW\x7f"), "DX de[2J W1AW");
}

// What a cluster sends is UTF-8 where it reads as such, else Latin-1; no C1 control (a CSI
// written as U+009B, or as the byte 0x9B alone) passes.
TEST(SpotLine, TextIsUtf8OrLatin1AndNeverAControl) {
  const std::string grusse = "Gr\u00fc\u00dfe";                      // "Grüße" in UTF-8
  const std::string grusseLatin1 = std::string("Gr\xfc\xdf") + "e";  // and in Latin-1
  const std::pair<std::string, std::string> passed[] = {
      {"WWV \xc2\x9b[31m", "WWV [31m"},                      // U+009B in UTF-8
      {"WWV \x9b[31m \xe9t\xe9", "WWV [31m \u00e9t\u00e9"},  // Latin-1: the CSI byte, then "été"
      {grusse, grusse},
      {grusseLatin1, grusse},
      {"tab\there\x1b[2J\x7f \U0001F4FB", "tab\there[2J \U0001F4FB"},  // a four-byte character stays
  };
  for (const auto& [line, text] : passed) EXPECT_EQ(WithoutControlCharacters(line), text) << line;

  for (const std::string csi : {"\xc2\x9b", "\x9b"}) {
    EXPECT_EQ(ReadSpotLine("DX de W3LPL:  14025.0  JA1ABC  CQ " + csi + "[31m 1234Z").kind,
              SpotLineKind::kControlCharacter);
  }
  const SpotLineReading utf8 = ReadSpotLine("DX de DL\u00d6K:  14025.0  DL1ABC  " + grusse + " 1234Z");
  ASSERT_EQ(utf8.kind, SpotLineKind::kSpot);
  EXPECT_EQ(utf8.spot.spotter, "DL\u00d6K");
  EXPECT_EQ(utf8.spot.comment, grusse);
  const SpotLineReading latin1 = ReadSpotLine("DX de W3LPL:  14025.0  DL1ABC  " + grusseLatin1 + " 1234Z");
  ASSERT_EQ(latin1.kind, SpotLineKind::kSpot);
  EXPECT_EQ(latin1.spot.comment, grusse);
}

}  // namespace
