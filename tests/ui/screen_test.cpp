#include "ui/screen.h"

#include <gtest/gtest.h>

TEST(MakeAttribute, CombinesColoursBlinkAndBackgroundLowBits) {
  EXPECT_EQ(MakeAttribute(15, 1), 0x1F);
  EXPECT_EQ(MakeAttribute(15 + 16, 4), 0xCF);
  EXPECT_EQ(MakeAttribute(4, 15), 0x74);  // background 15 shows as 7
  EXPECT_EQ(MakeAttribute(0, 7), 0x70);
}
