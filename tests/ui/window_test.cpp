#include "ui/window.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "ui/program_state.h"
#include "ui/screen.h"

namespace {

const AttributeLegend kLegend = {
    {kNormalAttribute, 'n'}, {kWindowAttribute, 'w'}, {kShadowAttribute, 's'}, {0x4F, 'w'}, {0x07, 'm'}, {0x70, 'r'}};

struct FrameCase {
  int style;
  const char* expected;
};

TEST(DrawFrame, DrawsEachStyleAroundTheInteriorAndBlanksIt) {
  const FrameCase cases[] = {
      {0, "     \n     \n     \n     "}, {1, "┌───┐\n│   │\n│   │\n└───┘"}, {2, "╔═══╗\n║   ║\n║   ║\n╚═══╝"},
      {3, "╓───╖\n║   ║\n║   ║\n╙───╜"}, {4, "╒═══╕\n│   │\n│   │\n╘═══╛"}, {9, "╒═══╕\n│   │\n│   │\n╘═══╛"},
  };
  for (const FrameCase& c : cases) {
    ScriptedSession session;
    for (int row = 1; row <= 6; ++row) WriteTextAt(row, 1, "XXXXXXXX");
    DrawFrame(3, 3, 5, 4, c.style, false, 14, 2);
    EXPECT_EQ(ScreenText(TheScreen(), 2, 5, 2, 6), c.expected) << "style " << c.style;
    const AttributeLegend legend = {{0x2E, 'f'}, {0x07, '.'}};
    EXPECT_EQ(AttributeText(TheScreen(), legend, 1, 6, 1, 7), ".......\n.fffff.\n.fffff.\n.fffff.\n.fffff.\n.......")
        << "style " << c.style;
  }
}

TEST(DrawFrame, LeavesCursorAndCurrentColourAlone) {
  ScriptedSession session;
  MoveCursor(7, 9);
  SetColour(3, 5);
  DrawFrame(10, 10, 20, 12, 4, true, 15, 4);
  EXPECT_EQ(TheScreen().cursorRow, 7);
  EXPECT_EQ(TheScreen().cursorColumn, 9);
  EXPECT_EQ(TheScreen().currentAttribute, MakeAttribute(3, 5));
}

TEST(DrawFrame, BlinkingForegroundBlinksFrameAndShadowKeepsTheForeground) {
  ScriptedSession session;
  DrawFrame(10, 10, 12, 10, 4, true, 15 + 16, 4);
  EXPECT_EQ(CellAt(TheScreen(), 9, 9).attribute, 0xCF);
  EXPECT_EQ(CellAt(TheScreen(), 11, 7).attribute, 0x8F);  // shadow: background 0
}

TEST(DrawOuterFrame, PaintsTheWholeScreen) {
  ScriptedSession session;
  for (int row = 1; row <= 25; ++row) WriteTextAt(row, 1, std::string(80, 'X'));
  DrawOuterFrame();
  const std::string middle = "│" + std::string(78, ' ') + "│";
  std::string expected = "╒";
  for (int i = 0; i < 78; ++i) expected += "═";
  expected += "╕\n";
  for (int row = 2; row <= 24; ++row) expected += middle + "\n";
  expected += "╘";
  for (int i = 0; i < 78; ++i) expected += "═";
  expected += "╛";
  EXPECT_EQ(ScreenText(TheScreen(), 1, 25), expected);
  std::string attributes;
  for (int row = 1; row <= 25; ++row) attributes += std::string(80, 'n') + (row < 25 ? "\n" : "");
  EXPECT_EQ(AttributeText(TheScreen(), kLegend, 1, 25), attributes);
}

TEST(OpenWindow, DrawsFrameInteriorAndShadowCells) {
  ScriptedSession session;
  DrawOuterFrame();
  OpenWindow(20, 9, 60, 11);
  // Columns 16 to 62 of rows 8 to 13.
  EXPECT_EQ(ScreenText(TheScreen(), 8, 13, 16, 62),
            R"(   ╒═════════════════════════════════════════╕ 
   │                                         │ 
   │                                         │ 
   │                                         │ 
   ╘═════════════════════════════════════════╛ 
                                               )");
  EXPECT_EQ(AttributeText(TheScreen(), kLegend, 8, 13, 16, 62),
            R"(nnnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsssssssssssssssssssssssssssssssssssssssssssnnn)");
  EXPECT_EQ(TheScreen().currentAttribute, kWindowAttribute);
}

TEST(OpenWindow, BlinkAppliesOnceAndIsThenCleared) {
  ScriptedSession session;
  bool blink = true;
  OpenWindow(20, 9, 60, 11, blink);
  EXPECT_FALSE(blink);
  EXPECT_EQ(TheScreen().currentAttribute, 0xCF);                      // 15 + 16 on 4
  EXPECT_EQ(CellAt(TheScreen(), 8, 19).attribute, kWindowAttribute);  // the frame never blinks
  OpenWindow(20, 9, 60, 11, blink);
  EXPECT_EQ(TheScreen().currentAttribute, kWindowAttribute);
}

TEST(OpenWindow, MonochromeWindowIsWhiteOnBlack) {
  ScriptedSession session(true);
  bool blink = true;
  OpenWindow(20, 9, 60, 11, blink);
  EXPECT_EQ(CellAt(TheScreen(), 8, 19).attribute, 0x07);
  EXPECT_EQ(CellAt(TheScreen(), 10, 30).attribute, 0x07);
  EXPECT_EQ(TheScreen().currentAttribute, 0x87);  // 7 + 16 on 0
}

TEST(ClearWindow, BlanksWithTheAttributeOfItsFirstCell) {
  ScriptedSession session;
  DrawOuterFrame();
  SetColour(14, 2);
  WriteTextAt(5, 10, "A");
  SetColour(3, 6);
  WriteTextAt(6, 11, "BCD");
  ClearWindow(10, 5, 12, 6);
  const AttributeLegend legend = {{kNormalAttribute, 'n'}, {0x2E, 'g'}, {0x63, 'c'}};
  EXPECT_EQ(ScreenText(TheScreen(), 5, 6, 9, 14), "      \n    D ");
  EXPECT_EQ(AttributeText(TheScreen(), legend, 5, 6, 9, 14), "ngggnn\nngggcn");
}

TEST(ClearWorkArea, RestoresTheBlankWorkAreaAndKeepsFrameAndJunctions) {
  ScriptedSession session;
  DrawOuterFrame();
  PutCellChar(25, 30, 207);
  PutCellChar(1, 30, 209);
  PutCellChar(12, 1, 199);
  const Screen plain = TheScreen();
  OpenWindow(20, 9, 60, 11);
  CenterText(10, "Some text");
  ShowStatus("A message");
  ClearWorkArea();
  EXPECT_EQ(TheScreen().cells, plain.cells);
  EXPECT_EQ(ScreenText(TheScreen(), 25, 25, 29, 31), "═╧═");
}

TEST(CenteredColumn, HalvesGoToTheEvenColumn) {
  const std::pair<int, int> cases[] = {{8, 36}, {13, 34}, {11, 34}, {1, 40}, {3, 38},
                                       {0, 40}, {27, 26}, {5, 38},  {6, 37}, {78, 1}};
  for (auto [length, column] : cases) EXPECT_EQ(CenteredColumn(length), column) << "length " << length;
}

TEST(CenterText, WritesInTheCurrentColourAndLeavesTheCursorBehindTheText) {
  ScriptedSession session;
  SetColour(14, 2);
  CenterText(7, "Tarvolin");
  EXPECT_EQ(ScreenText(TheScreen(), 7, 7, 35, 44), " Tarvolin ");
  EXPECT_EQ(CellAt(TheScreen(), 7, 36).attribute, 0x2E);
  EXPECT_EQ(CellAt(TheScreen(), 7, 44).attribute, 0x07);
  EXPECT_EQ(TheScreen().cursorRow, 7);
  EXPECT_EQ(TheScreen().cursorColumn, 44);
}

TEST(ShowStatus, CentresTheTextInStatusColoursAndRestoresNormalColours) {
  ScriptedSession session;
  DrawOuterFrame();
  ShowStatus(" < ESC > to Exit ");
  EXPECT_EQ(ScreenRow(TheScreen(), 24), "│" + std::string(30, ' ') + " < ESC > to Exit " + std::string(31, ' ') + "│");
  EXPECT_EQ(AttributeText(TheScreen(), kLegend, 24, 24), "n" + std::string(78, 'w') + "n");
  EXPECT_EQ(TheScreen().currentAttribute, kNormalAttribute);
}

TEST(ShowStatus, MonochromeIsBlackOnWhite) {
  ScriptedSession session(true);
  DrawOuterFrame();
  ShowStatus("Hello");
  EXPECT_EQ(ScreenRow(TheScreen(), 24), "│" + std::string(36, ' ') + "Hello" + std::string(37, ' ') + "│");
  EXPECT_EQ(AttributeText(TheScreen(), kLegend, 24, 24), "m" + std::string(78, 'r') + "m");
  EXPECT_EQ(TheScreen().currentAttribute, 0x07);
}

TEST(ShowStatus, EmptyTextLeavesABlankLineInStatusColours) {
  ScriptedSession session;
  DrawOuterFrame();
  ShowStatus("Old message");
  ShowStatus("");
  EXPECT_EQ(ScreenRow(TheScreen(), 24), "│" + std::string(78, ' ') + "│");
  EXPECT_EQ(AttributeText(TheScreen(), kLegend, 24, 24), "n" + std::string(78, 'w') + "n");
}

// A message longer than the row never reaches the frame: it is cut to columns 2-79.
TEST(ShowStatus, ALongTextIsCutInsideTheFrame) {
  ScriptedSession session;
  DrawOuterFrame();
  const std::string rotator = " Rotator: the rotator at 127.0.0.1:45531 cannot be reached: Communication timed out ";
  const struct {
    std::string text;
    std::string row;
  } cases[] = {
      {std::string(77, 'a'), "│" + std::string(77, 'a') + " │"},
      {std::string(78, 'b'), "│" + std::string(78, 'b') + "│"},
      {std::string(79, 'c'), "│" + std::string(75, 'c') + "...│"},
      {rotator, "│" + rotator.substr(0, 75) + "...│"},
  };
  for (const auto& c : cases) {
    ShowStatus(c.text);
    EXPECT_EQ(ScreenRow(TheScreen(), 24), c.row) << c.text;
    EXPECT_EQ(AttributeText(TheScreen(), kLegend, 24, 24), "n" + std::string(78, 'w') + "n") << c.text;
  }
}

TEST(PutCellChar, KeepsAttributeAndCursor) {
  ScriptedSession session;
  DrawOuterFrame();
  MoveCursor(3, 4);
  PutCellChar(25, 40, 207);
  EXPECT_EQ(CellAt(TheScreen(), 25, 40), (Cell{207, kNormalAttribute}));
  EXPECT_EQ(TheScreen().cursorRow, 3);
  EXPECT_EQ(TheScreen().cursorColumn, 4);
}

TEST(WriteText, StopsAtTheScreenEdge) {
  ScriptedSession session;
  WriteTextAt(25, 78, "ABCDE");
  EXPECT_EQ(ScreenText(TheScreen(), 25, 25, 77, 80), " ABC");
  EXPECT_EQ(TheScreen().cursorColumn, 83);
}

}  // namespace
