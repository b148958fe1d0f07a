#include "ui/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/scripted_session.h"
#include "ui/keys.h"
#include "ui/program_state.h"
#include "ui/window.h"

namespace {

const std::vector<std::string> kMainItems = {" Bearing-Distance ",     " Propagation Forecast ", " Gray Line ",
                                             " Sunrise-Sunset Table ", " Beam Heading Table ",   " Grid Locator ",
                                             " File Utilities "};
const std::vector<std::string> kMufItems = {" Short Path ", " Long Path ", " Radial "};
const AttributeLegend kLegend = {
    {kNormalAttribute, 'n'}, {kWindowAttribute, 'w'}, {kShadowAttribute, 's'}, {kHighlightAttribute, 'h'}};

const std::string kKeyHelp = std::string(" < Esc > < Up \x18 > < Dn \x19 > < Enter > ");

// The row of the item under the bar, found by the highlight in column 40 (every item covers
// it); 0 when no item row, or more than one, is highlighted.
int HighlightedItem(const Screen& screen, int firstRow, int count, std::uint8_t highlight) {
  int found = 0;
  for (int item = 1; item <= count; ++item) {
    if (screen.cells[firstRow + 2 * (item - 1) - 1][39].attribute != highlight) continue;
    if (found != 0) return 0;
    found = item;
  }
  return found;
}

class PopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { DrawOuterFrame(); }
  int Run(const std::vector<std::string>& items, int count, int row) {
    return PopupMenu(" MAIN MENU ", items, count, row);
  }
  ScriptedSession session;
};

TEST_F(PopupMenuTest, MainMenuOfSevenItemsAtRowSix) {
  EXPECT_TRUE(session.RunUntilKeysRunOut([&] { Run(kMainItems, 7, 6); }));
  const Screen& shown = session.platform.KeyScreens().at(0);
  EXPECT_EQ(ScreenText(shown, 3, 23, 17, 60), R"(                                            
   ╒═════════════ MAIN MENU ══════════════╕ 
   │                                      │ 
   │           Bearing-Distance           │ 
   │                                      │ 
   │         Propagation Forecast         │ 
   │                                      │ 
   │              Gray Line               │ 
   │                                      │ 
   │         Sunrise-Sunset Table         │ 
   │                                      │ 
   │          Beam Heading Table          │ 
   │                                      │ 
   │             Grid Locator             │ 
   │                                      │ 
   │            File Utilities            │ 
   │                                      │ 
   │      Tarvolin     Release 1.33       │ 
   ╘══════════════════════════════════════╛ 
                                            
                                            )");
  EXPECT_EQ(AttributeText(shown, kLegend, 3, 23, 17, 60), R"(nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwhhhhhhhhhhhhhhhhhhwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nssssssssssssssssssssssssssssssssssssssssnnn
nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn)");
  EXPECT_EQ(RowText(shown, 24).substr(1, 78), std::string(20, ' ') + kKeyHelp + std::string(21, ' '));
  EXPECT_EQ(AttributeText(shown, {{0x4F, 's'}}, 24, 24, 2, 79), std::string(78, 's'));
}

TEST_F(PopupMenuTest, SixItemsEndTheWindowOnRowEighteen) {
  EXPECT_TRUE(session.RunUntilKeysRunOut([&] { Run(kMainItems, 6, 6); }));
  const Screen& shown = session.platform.KeyScreens().at(0);
  EXPECT_EQ(ScreenText(shown, 16, 21, 19, 60), R"( │             Grid Locator             │ 
 │                                      │ 
 │      Tarvolin     Release 1.33       │ 
 ╘══════════════════════════════════════╛ 
                                          
                                          )");
  EXPECT_EQ(AttributeText(shown, kLegend, 19, 21, 17, 60),
            "nss" + std::string(40, 'w') + "n\n" + "n" + std::string(40, 's') + "nnn\n" + std::string(44, 'n'));
}

TEST_F(PopupMenuTest, ThreeItemsAtRowTen) {
  EXPECT_TRUE(session.RunUntilKeysRunOut([] { PopupMenu(" MUF ", kMufItems, 3, 10); }));
  const Screen& shown = session.platform.KeyScreens().at(0);
  EXPECT_EQ(ScreenText(shown, 7, 18, 17, 60), R"(                                            
   ╒═════════════════ MUF ════════════════╕ 
   │                                      │ 
   │              Short Path              │ 
   │                                      │ 
   │              Long Path               │ 
   │                                      │ 
   │                Radial                │ 
   │                                      │ 
   │      Tarvolin     Release 1.33       │ 
   ╘══════════════════════════════════════╛ 
                                            )");
  EXPECT_EQ(AttributeText(shown, kLegend, 7, 18, 17, 60), R"(nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
nnnwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwhhhhhhhhhhhhwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nsswwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwn
nssssssssssssssssssssssssssssssssssssssssnnn)");
}

TEST_F(PopupMenuTest, UpAndDownMoveTheBarAndWrapAround) {
  const struct {
    std::vector<std::string> keys;
    int count;
    std::vector<int> highlighted;  // item under the bar at each key read
  } cases[] = {
      {{ExtendedKeyText(kScanDown), ExtendedKeyText(kScanDown), ExtendedKeyText(kScanDown), ExtendedKeyText(kScanUp),
        ExtendedKeyText(kScanUp)},
       3,
       {1, 2, 3, 1, 3, 2}},
      {{ExtendedKeyText(kScanUp), ExtendedKeyText(kScanDown)}, 7, {1, 7, 1}},
      {{ExtendedKeyText(kScanDown), ExtendedKeyText(kScanUp)}, 1, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    ScriptedSession run;
    DrawOuterFrame();
    run.platform.AddKeys(c.keys);
    EXPECT_TRUE(run.RunUntilKeysRunOut([&] { Run(kMainItems, c.count, 6); }));
    std::vector<int> highlighted;
    for (const Screen& screen : run.platform.KeyScreens())
      highlighted.push_back(HighlightedItem(screen, 6, c.count, kHighlightAttribute));
    EXPECT_EQ(highlighted, c.highlighted) << "count " << c.count;
    EXPECT_EQ(run.platform.BeepCount(), 0);
  }
}

TEST_F(PopupMenuTest, OtherKeysBeepAndChangeNothing) {
  session.platform.AddKeys({"a", "B", "1", " ", kBackspaceKey, ExtendedKeyText(kScanHome), ExtendedKeyText(kScanEnd),
                            ExtendedKeyText(kScanPageUp), ExtendedKeyText(kScanPageDown), ExtendedKeyText(kScanF10),
                            ExtendedKeyText(kScanLeft), ExtendedKeyText(63) /* F5 */,
                            ExtendedKeyText(176) /* Shift+Up */, ExtendedKeyText(21) /* Alt+Y */, kEnterKey});
  EXPECT_EQ(Run(kMainItems, 7, 6), 1);
  EXPECT_EQ(session.platform.BeepCount(), 14);
  const auto& screens = session.platform.KeyScreens();
  for (const Screen& screen : screens) EXPECT_EQ(screen.cells, screens.front().cells);
}

TEST_F(PopupMenuTest, EnterReturnsTheItemAndClearsTheWorkArea) {
  const Screen plain = TheScreen();
  session.platform.AddKeys({ExtendedKeyText(kScanDown), ExtendedKeyText(kScanDown), kEnterKey});
  EXPECT_EQ(Run(kMainItems, 7, 6), 3);
  EXPECT_EQ(TheScreen().cells, plain.cells);
}

TEST_F(PopupMenuTest, EscapeReturnsZeroAndLeavesTheMenuShown) {
  session.platform.AddKeys({ExtendedKeyText(kScanDown), kEscapeKey});
  EXPECT_EQ(Run(kMainItems, 7, 6), 0);
  EXPECT_EQ(TheScreen().cells, session.platform.KeyScreens().back().cells);
  EXPECT_EQ(HighlightedItem(TheScreen(), 6, 7, kHighlightAttribute), 2);
}

TEST(PopupMenu, MonochromeHighlightIsBlackOnWhite) {
  ScriptedSession session(true);
  DrawOuterFrame();
  session.platform.AddKeys({ExtendedKeyText(kScanDown)});
  EXPECT_TRUE(session.RunUntilKeysRunOut([] { PopupMenu(" MUF ", kMufItems, 3, 10); }));
  const Screen& moved = session.platform.KeyScreens().at(1);
  EXPECT_EQ(HighlightedItem(moved, 10, 3, 0x70), 2);
  EXPECT_EQ(moved.cells[9][39].attribute, 0x07);  // item 1 back in window colours
  EXPECT_EQ(moved.cells[3][39].attribute, 0x07);  // title on the frame
}

TEST(PopupMenu, NeverReadsPastTheItemsGiven) {
  ScriptedSession session;
  DrawOuterFrame();
  session.platform.AddKeys({ExtendedKeyText(kScanUp), kEnterKey});
  EXPECT_EQ(PopupMenu(" MUF ", kMufItems, 5, 10), 3);
}

TEST(PopupMenu, MenuWithoutItemsCanOnlyBeLeftWithEscape) {
  ScriptedSession session;
  DrawOuterFrame();
  session.platform.AddKeys({kEnterKey, ExtendedKeyText(kScanDown), kEscapeKey});
  EXPECT_EQ(PopupMenu(" MUF ", kMufItems, 0, 10), 0);
  EXPECT_EQ(session.platform.BeepCount(), 2);
}

}  // namespace
