#include "ui/platform/cell_look.h"

#include <gtest/gtest.h>

namespace {

// curses colour numbers
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6, kWhite = 7;

TEST(LookOfAttribute, PcColoursOnColourTerminals) {
  const struct {
    int attribute;
    int colours;
    CellLook look;  // foreground, background, bold, blink, reverse
  } cases[] = {
      // the program's roles: work area 15 on 1, status 15 on 4, highlight 4 on 15 (shows on 7)
      {0x1F, 8, {kWhite, kBlue, true, false, false}},
      {0x1F, 16, {kWhite + 8, kBlue, false, false, false}},
      {0x1F, 256, {kWhite + 8, kBlue, false, false, false}},
      {0x4F, 8, {kWhite, kRed, true, false, false}},
      {0x74, 8, {kRed, kWhite, false, false, false}},
      {0x74, 256, {kRed, kWhite, false, false, false}},
      {0xCF, 8, {kWhite, kRed, true, true, false}},  // blinking message in a window
      {0xCF, 256, {kWhite + 8, kRed, false, true, false}},
      // the remaining palette order: green, cyan, magenta, brown, yellow, dark grey
      {0x02, 8, {kGreen, kBlack, false, false, false}},
      {0x03, 8, {kCyan, kBlack, false, false, false}},
      {0x05, 8, {kMagenta, kBlack, false, false, false}},
      {0x06, 8, {kYellow, kBlack, false, false, false}},
      {0x0E, 8, {kYellow, kBlack, true, false, false}},
      {0x0E, 16, {kYellow + 8, kBlack, false, false, false}},
      {0x08, 8, {kBlack, kBlack, true, false, false}},
      {0x08, 16, {kBlack + 8, kBlack, false, false, false}},
      // the top bit is blink, not a bright background
      {0xF0, 256, {kBlack, kWhite, false, true, false}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookOfAttribute(static_cast<std::uint8_t>(c.attribute), c.colours), c.look)
        << std::hex << c.attribute << " on " << std::dec << c.colours;
}

TEST(LookOfAttribute, ReverseAndBoldWithoutColours) {
  const struct {
    int attribute;
    int colours;
    CellLook look;
  } cases[] = {
      {0x07, 0, {-1, -1, false, false, false}},  // monochrome text 7 on 0
      {0x70, 0, {-1, -1, false, false, true}},   // monochrome status and highlight 0 on 7
      {0x0F, 2, {-1, -1, true, false, false}},  {0x87, 0, {-1, -1, false, true, false}},  // blinking 7 + 16 on 0
      {0x1F, 0, {-1, -1, true, false, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookOfAttribute(static_cast<std::uint8_t>(c.attribute), c.colours), c.look) << std::hex << c.attribute;
}

TEST(IsMonochromeTerminal, FewerThanEightColoursOrNoColorSet) {
  const struct {
    bool hasColours;
    int colours;
    const char* noColor;
    bool monochrome;
  } cases[] = {
      {false, 0, nullptr, true},   {true, 2, nullptr, true},  {true, 7, nullptr, true}, {true, 8, nullptr, false},
      {true, 256, nullptr, false}, {false, 8, nullptr, true}, {true, 256, "1", true},   {true, 256, "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsMonochromeTerminal(c.hasColours, c.colours, c.noColor), c.monochrome)
        << c.hasColours << " " << c.colours << " " << (c.noColor ? c.noColor : "(unset)");
}

}  // namespace
