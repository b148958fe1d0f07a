#include "support/terminal_screen.h"

#include <gtest/gtest.h>

namespace {
// The look LookOf gives for these colours (-1 the default) and reverse flag.
long Look(int foreground, int background, bool reverse = false) {
  return ((foreground + 1) * 300L + background + 1) * 2 + (reverse ? 1 : 0);
}
}  // namespace

TEST(TerminalScreen, TakesTheColoursOfEachSgrForm) {
  struct Case {
    const char* sequence;
    long look;
  };
  const Case cases[] = {
      {"\x1b[97;44m", Look(15, 4)},  // bright foreground, plain background
      {"\x1b[38;5;196;48;5;17m", Look(196, 17)},
      {"\x1b[31;7m", Look(1, -1, true)},
      {"\x1b[31;7;27m", Look(1, -1)},
      {"\x1b[31;44;39m", Look(-1, 4)},
      {"\x1b[31;44;0m", Look(-1, -1)},
      {"\x1b[31;44m\x1b[m", Look(-1, -1)},  // no value is a reset
      {"\x1b[104m", Look(-1, 12)},
  };
  for (const Case& c : cases) {
    TerminalScreen screen;
    screen.Feed(std::string(c.sequence) + "word");
    EXPECT_EQ(screen.LookOf("word"), c.look) << testing::PrintToString(c.sequence);
  }
}

TEST(TerminalScreen, PlacesTextWhereTheCursorMovesAndErases) {
  TerminalScreen screen;
  screen.Feed("\x1b[3;10Hfirst\x1b[3;12Hx");  // a move onto the text overwrites its third letter
  EXPECT_TRUE(screen.Shows("fixst"));
  screen.Feed("\x1b[3;11H\x1b[K");  // erase to the end of the row from its second letter
  EXPECT_FALSE(screen.Shows("fixst"));
  EXPECT_TRUE(screen.Shows("f "));
  screen.Feed("\x1b[5;1Ha\x1b[3b");  // repeat the last character three more times
  EXPECT_TRUE(screen.Shows("aaaa "));
  EXPECT_EQ(screen.Text().substr(4 * 81, 5), "aaaa ");
}

TEST(TerminalScreen, JoinsSequencesAndCharactersSplitBetweenFeeds) {
  TerminalScreen screen;
  screen.Feed("\x1b[2");
  screen.Feed(";1H\x1b[9");
  screen.Feed("1m\xe2\x94");  // "│" cut after two of its three bytes
  screen.Feed("\x82 end");
  EXPECT_TRUE(screen.Shows("│ end"));
  EXPECT_EQ(screen.LookOf("│ end"), Look(9, -1));
  EXPECT_EQ(screen.Text().substr(81, 7), "│ end");
}
