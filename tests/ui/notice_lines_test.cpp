#include "ui/notice_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "ui/failure_notice.h"
#include "ui/window.h"

TEST(NoticeLines, FitTheRowsWithoutCuttingAWord) {
  const struct {
    const char* text;
    std::size_t width;
    std::size_t rows;
    std::vector<std::string> lines;
  } cases[] = {
      {"Dx.dat: 452 records, first 450 loaded", 39, 2, {"Dx.dat: 452 records, first 450 loaded"}},
      {"Dx.dat: 100000 records, first 450 loaded", 39, 2, {"Dx.dat:", "100000 records, first 450 loaded"}},
      {"Dx.dat: Too many levels of symbolic links", 39, 2, {"Dx.dat:", "Too many levels of symbolic links"}},
      {"Value too large for defined data type", 20, 2, {"Value too large for", "defined data type"}},
      {"Value too large for defined data type", 20, 1, {"Value too large..."}},
      {"Could not save Config.dat: Value too large for defined data type",
       30,
       2,
       {"Could not save Config.dat:", "Value too large for defined..."}},
      {"Dx.dat: ABCDEFGHIJKLMNOPQRSTUVWXYZ", 10, 4, {"Dx.dat:", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ"}},
      {"", 10, 1, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoticeLines(c.text, c.width, c.rows), c.lines) << c.text;
    for (const std::string& line : NoticeLines(c.text, c.width, c.rows)) EXPECT_LE(line.size(), c.width) << c.text;
  }
}

TEST(ShowFileFailure, ALongMessageTakesASecondRowInADeeperWindow) {
  const struct {
    std::string message;
    std::string window;
  } cases[] = {
      {"Could not save Dx.dat: No space left on device",
       R"(╒═════════════════════════════════════════════════════════════╕
│                                                             │
│       Could not save Dx.dat: No space left on device        │
│                                                             │
╘═════════════════════════════════════════════════════════════╛
                                                               )"},
      {"Could not copy Config.BAK to Config.dat: Value too large for defined data type",
       R"(╒═════════════════════════════════════════════════════════════╕
│                                                             │
│          Could not copy Config.BAK to Config.dat:           │
│            Value too large for defined data type            │
│                                                             │
╘═════════════════════════════════════════════════════════════╛)"},
  };
  for (const auto& c : cases) {
    ScriptedSession session;
    session.platform.AddKey("x");
    ShowFileFailure(c.message);
    const Screen& shown = session.platform.KeyScreens().at(0);
    EXPECT_EQ(ScreenText(shown, 8, 13, 9, 71), c.window);
    EXPECT_NE(ScreenText(shown, 24, 24).find(" Press any key to go on "), std::string::npos);
    EXPECT_EQ(session.platform.BeepCount(), 1);
  }
}
