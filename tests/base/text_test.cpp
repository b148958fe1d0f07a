#include "base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(QuotedInput, AShortTextWholeALongOneCutWithItsLength) {
  const std::string forty(40, 'a');
  const struct {
    std::string text;
    std::string quoted;
  } cases[] = {
      {"", "\"\""},
      {"K1ABC", "\"K1ABC\""},
      {forty, "\"" + forty + "\""},
      {forty + "b", "\"" + forty + "...\" (41 bytes)"},
      {std::string(64u << 20, 'x'), "\"" + std::string(40, 'x') + "...\" (67108864 bytes)"},
      // A two-byte "ü" across the cut is left out whole, never split.
      {std::string(39, 'a') + "\xc3\xbc" + "zz", "\"" + std::string(39, 'a') + "...\" (43 bytes)"},
      // A three-byte sequence starting at byte 39 likewise.
      {std::string(39, 'a') + "\xe2\x94\x80" + "z", "\"" + std::string(39, 'a') + "...\" (43 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedInput(c.text), c.quoted) << c.text.size();
  EXPECT_EQ(InputExcerpt(std::string(500, 'q'), 100), std::string(100, 'q') + "...");
}

}  // namespace
