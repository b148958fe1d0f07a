// The cluster's stream cut into lines: whole lines as they end, a prompt at once, and what a
// hostile server sends made harmless within a fixed buffer.
#include "cluster/cluster_line_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<ClusterLine> Drain(ClusterLineReader& reader) {
  std::vector<ClusterLine> lines;
  for (ClusterLine line; reader.NextLine(line);) lines.push_back(line);
  return lines;
}

TEST(ClusterLineReader, LinesComeWholeWhateverTheirPiecesAndPromptsAtOnce) {
  ClusterLineReader reader;
  reader.Feed("Hello, this is the node\r\nlog");
  std::vector<ClusterLine> lines = Drain(reader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Hello, this is the node");
  EXPECT_EQ(lines[0].unshown, lines[0].text);
  // The prompt without a line end is passed on as it comes, each part once.
  EXPECT_EQ(reader.TakeUnfinished(), "log");
  reader.Feed("in: ");
  EXPECT_EQ(reader.TakeUnfinished(), "in: ");
  EXPECT_EQ(reader.TakeUnfinished(), "");
  // The call typed, the node's echo ends the line: only its unshown part is left to write.
  reader.Feed("W1AW\r");
  EXPECT_EQ(reader.TakeUnfinished(), "W1AW");  // the CR waits: it may be half a line end
  reader.Feed("\nDX de W3LPL:  14025.0  JA");
  lines = Drain(reader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "login: W1AW");
  EXPECT_EQ(lines[0].unshown, "");
  // The start of a spot line waits for its end, in any letter case and however short.
  EXPECT_EQ(reader.TakeUnfinished(), "");
  for (const char* start : {"d", "Dx", "dX d", "DX de  K3ZO:"}) {
    ClusterLineReader other;
    other.Feed(start);
    EXPECT_EQ(other.TakeUnfinished(), "") << start;
  }
  reader.Feed("1ABC  CQ  1234Z\n");
  lines = Drain(reader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "DX de W3LPL:  14025.0  JA1ABC  CQ  1234Z");
  // The end of the stream ends an unfinished line.
  reader.Feed("bye");
  reader.Finish();
  lines = Drain(reader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "bye");
}

TEST(ClusterLineReader, ControlsAndEscapesAreMadeHarmless) {
  const std::pair<std::string, std::string> cases[] = {
      {std::string("DX de W3LPL:\t14025.0  JA1ABC  CQ\a 1234Z"), "DX de W3LPL: 14025.0  JA1ABC  CQ  1234Z"},
      {std::string("a\0b", 3), "ab"},
      {"\x1b[2J\x1b[31mred\x1b[0m \x1b"
       "c\x1b]x",
       "red x"},
      {"WWV \xc2\x9b[31m", "WWV [31m"},
      {"WWV \x9b[31m \xe9", "WWV [31m \u00e9"},
      {"\x7f\x01\x02ok\x1b", "ok"},
      {"Gr\xfc\xdf"
       "e",
       "Gr\u00fc\u00dfe"},
  };
  for (const auto& [bytes, text] : cases) {
    ClusterLineReader reader;
    reader.Feed(bytes + "\n");
    const std::vector<ClusterLine> lines = Drain(reader);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, text) << bytes;
    EXPECT_FALSE(lines[0].cut);
  }
}

TEST(ClusterLineReader, LongLinesAreCutAndAMegabyteLineIsDroppedWithinTheBuffer) {
  ClusterLineReader reader;
  // 161 characters (the last a two-byte one) cut to 160; 160 kept whole.
  reader.Feed(std::string(160, 'x') + "\u00e9\n" + std::string(159, 'y') + "\u00e9\n");
  std::vector<ClusterLine> lines = Drain(reader);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].cut);
  EXPECT_EQ(lines[0].text, std::string(160, 'x'));
  EXPECT_FALSE(lines[1].cut);
  EXPECT_EQ(lines[1].text, std::string(159, 'y') + "\u00e9");

  // A megabyte without a line end, fed in pieces as a socket gives them: never more held than
  // the buffer, the line dropped and counted, the next line read.
  const std::string piece(1000, 'z');
  for (int i = 0; i < 1000; ++i) {
    reader.Feed(piece);
    ASSERT_LE(reader.HeldBytes(), kClusterLineBuffer);
    ASSERT_EQ(reader.TakeUnfinished().size() <= kClusterLineBuffer, true);
  }
  reader.Feed("\nafter\n");
  lines = Drain(reader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "after");
  EXPECT_EQ(reader.DroppedLines(), 1u);
  // One that is just within the buffer is cut, not dropped.
  reader.Feed(std::string(kClusterLineBuffer, 'w') + "\n");
  lines = Drain(reader);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].cut);
  EXPECT_EQ(reader.DroppedLines(), 1u);
}

}  // namespace
