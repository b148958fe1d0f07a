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

// C1 controls reach a terminal as UTF-8 (U+0080-U+009F) or as lone bytes; both become "?", and
// so does every byte that is not part of a well-formed character. Other characters stay.
TEST(DiagnosticLineText, ReplacesC1ControlsAndBytesThatAreNotUtf8) {
  const struct {
    std::string message;
    std::string line;
  } cases[] = {
      {"\xc2\x85next \xc2\x9b[2J \xc2\x80", "?next ?[2J ?"},  // NEL, CSI, PAD as characters
      {"\x9b[2J \x85 \x80", "?[2J ? ?"},                      // the same bytes alone
      {"\xc2\xa0 \xe2\x82\xac \xf0\x9f\x93\xbb \xc3\x85land", "\xc2\xa0 \xe2\x82\xac \xf0\x9f\x93\xbb \xc3\x85land"},
      {"cut \xc3", "cut ?"},                          // a character cut short
      {"\xc0\x80 \xe0\x80\xaf", "?? ???"},            // overlong forms
      {"\xed\xa0\x80 \xf4\x90\x80\x80", "??? ????"},  // a surrogate, beyond U+10FFFF
      {std::string("a\0b\x7f", 4), "a?b?"},
  };
  for (const auto& c : cases) EXPECT_EQ(DiagnosticLineText(c.message), c.line) << c.message;

  std::string everyByte;
  for (int code = 0; code < 256; ++code) everyByte.push_back(static_cast<char>(code));
  const std::string line = DiagnosticLineText(everyByte + everyByte);
  for (const char c : line) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) << int(c);
  EXPECT_EQ(line.find_first_of("\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d\x8e\x8f"
                               "\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9b\x9c\x9d\x9e\x9f"),
            std::string::npos);  // no well-formed character is made of lone bytes
}

// A printed line keeps its code page 437 text but no control code: NUL shows as the screen shows
// it, a blank, and the rest (a line end or form feed of a text among them) as "?".
TEST(PrintableLine, ReplacesControlCodesAndKeepsTheCodePage) {
  EXPECT_EQ(PrintableLine(std::string("Ctl\x1b[31mRED\x07\x08\0x", 15)), "Ctl?[31mRED?? x");
  EXPECT_EQ(PrintableLine("a\r\nb\x0c\x7f"), "a??b??");
  EXPECT_EQ(PrintableLine("K\x84ln \x9b\xb3\xff"), "K\x84ln \x9b\xb3\xff");
}
