#include "numtext/cp437_text.h"

#include <gtest/gtest.h>

TEST(Cp437ToUtf8, WritesEachByteAsTheScreenShowsItAndNoControlCharacter) {
  EXPECT_EQ(Cp437ToUtf8("Cape Verde"), "Cape Verde");
  EXPECT_EQ(Cp437ToUtf8("\x1b[2J\x07\x7f"), "\u2190[2J\u2022\u2302");
  EXPECT_EQ(Cp437ToUtf8("K\x84ln \x81\xb3\xe1"), "K\u00e4ln \u00fc\u2502\u00df");
  EXPECT_EQ(Cp437ToUtf8(std::string("a\0b", 3)), "a b");

  std::string everyCode;
  for (int code = 0; code < 256; ++code) everyCode.push_back(static_cast<char>(code));
  const std::string utf8 = Cp437ToUtf8(everyCode);
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_FALSE(byte < 0x20 || byte == 0x7F) << "control byte " << int(byte);
  }
  // Well-formed UTF-8 of 256 characters: every lead byte counted once.
  int characters = 0;
  for (const char c : utf8) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  EXPECT_EQ(characters, 256);
}

TEST(DiagnosticLineText, KeepsAMessageOnOneLineWithoutControlCharacters) {
  EXPECT_EQ(DiagnosticLineText("line 3: prefix \x1b]0;x\x07 cut\r\nto\tK"), "line 3: prefix ?]0;x? cut  to K");
  EXPECT_EQ(DiagnosticLineText("K\xc3\xb6ln"), "K\xc3\xb6ln");  // bytes of a UTF-8 name stay
}
