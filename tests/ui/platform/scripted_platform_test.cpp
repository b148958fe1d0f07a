#include "ui/platform/scripted_platform.h"

#include <gtest/gtest.h>

#include "ui/keys.h"

namespace {

Screen ScreenWithCorner(std::uint8_t character) {
  Screen screen;
  screen.cells[0][0].character = character;
  return screen;
}

TEST(ScriptedPlatform, DeliversKeysInOrderAndKeepsTheScreenOfEveryRead) {
  ScriptedPlatform platform({"A", ExtendedKeyText(kScanDown)});
  platform.AddTyped("12");
  EXPECT_EQ(platform.WaitForKey(ScreenWithCorner('1')), "A");
  EXPECT_EQ(platform.WaitForKey(ScreenWithCorner('2')), std::string("\0P", 2));
  EXPECT_EQ(platform.WaitForKey(ScreenWithCorner('3')), "1");
  EXPECT_EQ(platform.WaitForKey(ScreenWithCorner('4')), "2");
  EXPECT_FALSE(platform.RanOutOfKeys());
  try {
    platform.WaitForKey(ScreenWithCorner('5'));
    ADD_FAILURE() << "no ProgramEnd when the keys ran out";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, kKeysRanOutStatus);
  }
  EXPECT_TRUE(platform.RanOutOfKeys());
  ASSERT_EQ(platform.KeyScreens().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(platform.KeyScreens()[i].cells[0][0].character, '1' + i);
  EXPECT_EQ(platform.LastShown().cells[0][0].character, '5');
}

TEST(ScriptedPlatform, RefusesKeyTextsNoKeyboardDelivers) {
  ScriptedPlatform platform;
  EXPECT_THROW(platform.AddKey(""), std::invalid_argument);
  EXPECT_THROW(platform.AddKey("abc"), std::invalid_argument);
}

TEST(ScriptedPlatform, SleepAdvancesTheTimerAndIsRecorded) {
  ScriptedPlatform platform;
  platform.SetMonotonicSeconds(100);
  platform.Sleep(1.5);
  platform.Sleep(0.25);
  EXPECT_DOUBLE_EQ(platform.MonotonicSeconds(), 101.75);
  EXPECT_EQ(platform.Sleeps(), (std::vector<double>{1.5, 0.25}));
  EXPECT_DOUBLE_EQ(platform.SleptSeconds(), 1.75);
}

TEST(ScriptedPlatform, RecordsPrintedLinesAndPageBreaksAndCanFail) {
  ScriptedPlatform platform;
  EXPECT_TRUE(platform.PrintLine("first").ok);
  EXPECT_TRUE(platform.PrintPageBreak("\f").ok);
  EXPECT_TRUE(platform.PrintLine("second").ok);
  platform.SetPrinterFailure("Printer.txt cannot be written");
  const PrintResult failed = platform.PrintLine("lost");
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.message, "Printer.txt cannot be written");
  EXPECT_EQ(platform.PrintedLines(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(platform.PageBreakCount(), 1);
  ASSERT_EQ(platform.Printed().size(), 3u);
  EXPECT_TRUE(platform.Printed()[1].pageBreak);
  EXPECT_EQ(platform.Printed()[1].text, "\f");
}

}  // namespace
