#include <gtest/gtest.h>

#include <set>

#include "numtext/cp437_text.h"
#include "ui/platform/cp437_narrow.h"

namespace {

TEST(Cp437Unicode, FramesArrowsAndTheEnds) {
  const struct {
    int code;
    char32_t unicode;
  } cases[] = {
      {179, U'│'}, {196, U'─'}, {205, U'═'}, {213, U'╒'}, {184, U'╕'},      {212, U'╘'}, {190, U'╛'}, {209, U'╤'},
      {207, U'╧'}, {218, U'┌'}, {201, U'╔'}, {186, U'║'}, {24, U'↑'},       {25, U'↓'},  {1, U'☺'},   {127, U'⌂'},
      {130, U'é'}, {225, U'ß'}, {248, U'°'}, {0, U' '},   {255, U'\u00A0'}, {65, U'A'},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.unicode) << c.code;
}

TEST(Cp437Unicode, EveryCodeIsAPrintableCharacterOfItsOwn) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t unicode = Cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_FALSE(unicode < 0x20 || (unicode >= 0x7F && unicode < 0xA0)) << "control character for " << code;
    EXPECT_TRUE(seen.insert(unicode).second) << "duplicate for " << code;
    EXPECT_EQ(UnicodeToCp437(unicode), code) << code;
  }
  for (int code = 32; code < 127; ++code) EXPECT_EQ(Cp437ToUnicode(static_cast<std::uint8_t>(code)), char32_t(code));
}

TEST(Cp437Unicode, WayBackForCharactersOutsideTheCodePage) {
  EXPECT_EQ(UnicodeToCp437(U' '), 32);  // not 0, which also shows as a blank
  EXPECT_FALSE(UnicodeToCp437(U'€'));
  EXPECT_FALSE(UnicodeToCp437(U'\u0001'));
}

TEST(Cp437Narrow, FramesUseTheLineDrawingSet) {
  const struct {
    int code;
    LineSymbol symbol;
  } cases[] = {
      {179, LineSymbol::Vertical},   {186, LineSymbol::Vertical},   {196, LineSymbol::Horizontal},
      {205, LineSymbol::Horizontal}, {213, LineSymbol::UpperLeft},  {218, LineSymbol::UpperLeft},
      {184, LineSymbol::UpperRight}, {187, LineSymbol::UpperRight}, {212, LineSymbol::LowerLeft},
      {190, LineSymbol::LowerRight}, {217, LineSymbol::LowerRight}, {209, LineSymbol::TeeDown},
      {207, LineSymbol::TeeUp},      {195, LineSymbol::TeeRight},   {180, LineSymbol::TeeLeft},
      {197, LineSymbol::Cross},      {24, LineSymbol::ArrowUp},     {25, LineSymbol::ArrowDown},
      {219, LineSymbol::FullBlock},  {248, LineSymbol::Degree},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437NarrowGlyph(static_cast<std::uint8_t>(c.code)).symbol, c.symbol) << c.code;
}

TEST(Cp437Narrow, EveryCodeHasAPrintableAsciiLookAlike) {
  for (int code = 0; code < 256; ++code) {
    const NarrowGlyph glyph = Cp437NarrowGlyph(static_cast<std::uint8_t>(code));
    EXPECT_GE(glyph.ascii, 32) << code;
    EXPECT_LE(glyph.ascii, 126) << code;
    if (code >= 32 && code < 127) {
      EXPECT_EQ(glyph.ascii, code);
      EXPECT_EQ(glyph.symbol, LineSymbol::None) << code;
    }
  }
  const struct {
    int code;
    char ascii;
  } lookAlikes[] = {{0, ' '}, {255, ' '}, {130, 'e'}, {154, 'U'}, {205, '='}, {179, '|'}, {213, '+'}, {24, '^'}};
  for (const auto& c : lookAlikes)
    EXPECT_EQ(Cp437NarrowGlyph(static_cast<std::uint8_t>(c.code)).ascii, c.ascii) << c.code;
}

}  // namespace
