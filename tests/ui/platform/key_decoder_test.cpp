#include "ui/platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/platform/curses_include.h"
#include "ui/platform/curses_session.h"
#include "ui/platform/terminal_platform.h"

namespace {

constexpr double kWait = 0.050;

std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }
const std::string kEscKey = "\x1b";

struct Input {
  int value;
  double at;  // seconds
};

struct Case {
  const char* name;
  std::vector<Input> inputs;
  double quietUntil;  // the input stays quiet until then
  std::vector<std::string> keys;
};

std::vector<std::string> Decode(const Case& c, bool utf8 = true) {
  KeyDecoder decoder(kWait, utf8);
  for (const Input& input : c.inputs) decoder.Feed(input.value, input.at);
  decoder.Expire(c.quietUntil);
  std::vector<std::string> keys;
  while (auto key = decoder.NextKey()) keys.push_back(*key);
  return keys;
}

// A burst of bytes as a terminal sends them: all within a millisecond.
std::vector<Input> Burst(const std::string& bytes, double start = 0) {
  std::vector<Input> inputs;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    inputs.push_back({static_cast<unsigned char>(bytes[i]), start + 0.0001 * static_cast<double>(i)});
  return inputs;
}

TEST(KeyDecoder, DecodesKeysTheProgramKnows) {
  // clang-format off
  const std::vector<Case> cases = {
      // what ncurses recognised itself
      {"curses Up", {{KEY_UP, 0}}, 1, {Extended(72)}},
      {"curses Down", {{KEY_DOWN, 0}}, 1, {Extended(80)}},
      {"curses Left", {{KEY_LEFT, 0}}, 1, {Extended(75)}},
      {"curses Right", {{KEY_RIGHT, 0}}, 1, {Extended(77)}},
      {"curses Home", {{KEY_HOME, 0}}, 1, {Extended(71)}},
      {"curses End", {{KEY_END, 0}}, 1, {Extended(79)}},
      {"curses PgUp", {{KEY_PPAGE, 0}}, 1, {Extended(73)}},
      {"curses PgDn", {{KEY_NPAGE, 0}}, 1, {Extended(81)}},
      {"curses Ins", {{KEY_IC, 0}}, 1, {Extended(82)}},
      {"curses Del", {{KEY_DC, 0}}, 1, {Extended(83)}},
      {"curses F10", {{KEY_F(10), 0}}, 1, {Extended(68)}},
      {"keypad corners", {{KEY_A1, 0}, {KEY_A3, 0}, {KEY_C1, 0}, {KEY_C3, 0}}, 1,
       {Extended(71), Extended(73), Extended(79), Extended(81)}},
      {"vt220 Find and Select", {{KEY_FIND, 0}, {KEY_SELECT, 0}}, 1, {Extended(71), Extended(79)}},
      // Backspace, however the terminal sends it
      {"Backspace ^H", {{8, 0}}, 1, {"\x08"}},
      {"Backspace DEL", {{127, 0}}, 1, {"\x08"}},
      {"Backspace curses", {{KEY_BACKSPACE, 0}}, 1, {"\x08"}},
      // Enter
      {"Enter CR", {{13, 0}}, 1, {"\r"}},
      {"Enter LF", {{10, 0}}, 1, {"\r"}},
      {"Enter curses", {{KEY_ENTER, 0}}, 1, {"\r"}},
      {"Enter keypad SS3", Burst("\x1bOM"), 1, {"\r"}},
      // letters exactly as typed; upper-casing is the screen kit's business
      {"letters as typed", Burst("aY1 "), 1, {"a", "Y", "1", " "}},
      // sequences the terminal description lacks, decoded here
      {"xterm arrows", Burst("\x1b[A\x1b[B\x1b[D\x1b[C"), 1, {Extended(72), Extended(80), Extended(75), Extended(77)}},
      {"application arrows", Burst("\x1bOA\x1bOB\x1bOD\x1bOC"), 1,
       {Extended(72), Extended(80), Extended(75), Extended(77)}},
      {"xterm Home End", Burst("\x1b[H\x1b[F\x1bOH\x1bOF"), 1,
       {Extended(71), Extended(79), Extended(71), Extended(79)}},
      {"vt220 editing keys", Burst("\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~"), 1,
       {Extended(71), Extended(82), Extended(83), Extended(79), Extended(73), Extended(81)}},
      {"rxvt Home End", Burst("\x1b[7~\x1b[8~"), 1, {Extended(71), Extended(79)}},
      {"vt220 F10", Burst("\x1b[21~"), 1, {Extended(68)}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.keys) << c.name;
}

TEST(KeyDecoder, TellsEscAloneFromEscStartingAKeyByTime) {
  // clang-format off
  const std::vector<Case> cases = {
      {"Esc, quiet for less than the wait: still held", {{27, 1.0}}, 1.049, {}},
      {"Esc, quiet for the wait: Esc", {{27, 1.0}}, 1.050, {kEscKey}},
      // Alt+Y as a terminal sends it must not read as Esc and Y (the quit question answered)
      {"Esc then a letter at once: Alt+Y", {{27, 1.0}, {'y', 1.001}}, 1.001, {Extended(21)}},
      {"Esc then a capital at once: Alt+Y", Burst("\x1bY"), 1, {Extended(21)}},
      {"Esc then a letter later: two keys", {{27, 1.0}, {'n', 3.0}}, 3.0, {kEscKey, "n"}},
      {"Esc then Enter at once: Alt+Enter", {{27, 1.0}, {13, 1.01}}, 2, {Extended(28)}},
      {"Esc then a key ncurses decoded at once: Alt+Up", {{27, 1.0}, {KEY_UP, 1.01}}, 2, {Extended(152)}},
      {"Esc then a key ncurses decoded later: two keys", {{27, 1.0}, {KEY_UP, 1.2}}, 2, {kEscKey, Extended(72)}},
      {"Esc Esc at once: Alt+Esc", {{27, 1.0}, {27, 1.01}}, 2, {Extended(1)}},
      {"Esc Esc then a sequence: Alt+Up", Burst("\x1b\x1b[A"), 1, {Extended(152)}},
      {"Esc, [ after the wait: two typed keys", {{27, 1.0}, {'[', 1.2}}, 1.2, {kEscKey, "["}},
      {"Esc, [ and A within the wait: Up", {{27, 1.0}, {'[', 1.04}, {'A', 1.08}}, 2, {Extended(72)}},
      {"Esc and [ with nothing after: Alt+[, then A", {{27, 1.0}, {'[', 1.01}, {'A', 1.2}}, 2, {Extended(26), "A"}},
      {"Esc and O with nothing after: Alt+O", Burst("\x1bO"), 1, {Extended(24)}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.keys) << c.name;
}

// The promise: an Esc alone is a key within 50 ms of its press, with the waits the terminal
// platform configures (ncurses' escape delay, then the decoder's follow-up, each of poll's
// waits rounded up to the next millisecond), and it is not given up before the follow-up, so
// a key sent at once after it still makes an Alt key.
TEST(KeyDecoder, EscAloneIsAKeyWithinFiftyMilliseconds) {
  const double pressed = 10.0;
  const double fromCurses = pressed + (CursesSession::kEscapeDelayMs + 1) / 1000.0;
  KeyDecoder decoder(TerminalPlatform::kEscapeFollowUp, false);
  decoder.Feed(27, fromCurses);
  ASSERT_TRUE(decoder.Deadline().has_value());
  const double known = *decoder.Deadline() + 0.001;
  EXPECT_LE(known - pressed, 0.050);
  decoder.Expire(*decoder.Deadline() - 0.002);
  EXPECT_FALSE(decoder.NextKey().has_value());
  decoder.Expire(known);
  EXPECT_EQ(decoder.NextKey(), std::optional<std::string>(kEscKey));
}

TEST(KeyDecoder, DeadlineFollowsTheLastByteOfAHeldSequence) {
  KeyDecoder decoder(kWait, true);
  EXPECT_FALSE(decoder.Deadline());
  decoder.Feed(27, 1.0);
  ASSERT_TRUE(decoder.Deadline());
  EXPECT_DOUBLE_EQ(*decoder.Deadline(), 1.0 + kWait);
  decoder.Feed('[', 1.02);
  EXPECT_DOUBLE_EQ(*decoder.Deadline(), 1.02 + kWait);
  decoder.Feed('B', 1.03);
  EXPECT_FALSE(decoder.Deadline());
  EXPECT_EQ(decoder.NextKey(), Extended(80));
  EXPECT_FALSE(decoder.NextKey());
}

// Keys no screen takes still arrive as extended keys, so that the screens beep at them.
TEST(KeyDecoder, GivesEveryOtherKeyAnExtendedKeyOfItsOwn) {
  const std::string other = Extended(255);
  // clang-format off
  const std::vector<Case> cases = {
      {"F1 F4 (SS3)", Burst("\x1bOP\x1bOS"), 1, {Extended(59), Extended(62)}},
      {"F5 F9 F11 F12", Burst("\x1b[15~\x1b[20~\x1b[23~\x1b[24~"), 1,
       {Extended(63), Extended(67), Extended(133), Extended(134)}},
      {"Linux console F1 F5", Burst("\x1b[[A\x1b[[E"), 1, {Extended(59), Extended(63)}},
      {"Shift F1 Ctrl F5 Alt F12", Burst("\x1b[1;2P\x1b[15;5~\x1b[24;3~"), 1,
       {Extended(84), Extended(98), Extended(140)}},
      {"Shift arrows", Burst("\x1b[1;2A\x1b[1;2B\x1b[1;2D\x1b[1;2C"), 1,
       {Extended(176), Extended(177), Extended(178), Extended(179)}},
      {"Ctrl arrows, Alt Home, Ctrl Del", Burst("\x1b[1;5A\x1b[1;5D\x1b[1;3H\x1b[3;5~"), 1,
       {Extended(141), Extended(115), Extended(151), Extended(147)}},
      {"Ctrl+Shift Up reads as Ctrl Up", Burst("\x1b[1;6A"), 1, {Extended(141)}},
      {"rxvt Shift Up, Ctrl Up, Ctrl PgUp", Burst("\x1b[a\x1bOa\x1b[5^"), 1,
       {Extended(176), Extended(141), Extended(132)}},
      {"Shift Tab, keypad 5", Burst("\x1b[Z\x1bOE"), 1, {Extended(15), Extended(76)}},
      {"keypad in application mode types", Burst("\x1bOp\x1bOy\x1bOn\x1bOm"), 1, {"0", "9", ".", "-"}},
      {"Alt with digits and signs", Burst("\x1b" "1" "\x1b" "0\x1b-\x1b,"), 1,
       {Extended(120), Extended(129), Extended(130), Extended(51)}},
      {"unknown sequence, then a letter", Burst("\x1b[?5Xx"), 1, {other, "x"}},
      {"overlong sequence", Burst("\x1b[" + std::string(40, '1') + "~q"), 1, {other, "q"}},
      {"sequence cut off by the wait", Burst("\x1b[3"), 1, {other}},
      {"sequence broken off by a control byte", Burst("\x1b[3\x01"), 1, {other, "\x01"}},
      {"Ctrl+Space (NUL)", {{0, 0}}, 1, {other}},
      {"curses F1 F5 F11, Shift F1, Ctrl F1, Alt F1", {{KEY_F(1), 0}, {KEY_F(5), 0}, {KEY_F(11), 0},
                                                      {KEY_F(13), 0}, {KEY_F(25), 0}, {KEY_F(49), 0}}, 1,
       {Extended(59), Extended(63), Extended(133), Extended(84), Extended(94), Extended(104)}},
      {"curses Shift keys", {{KEY_SR, 0}, {KEY_SF, 0}, {KEY_SLEFT, 0}, {KEY_SDC, 0}, {KEY_BTAB, 0}}, 1,
       {Extended(176), Extended(177), Extended(178), Extended(185), Extended(15)}},
      {"curses keys of no use", {{KEY_PRINT, 0}, {KEY_F(0), 0}}, 1, {other, other}},
      {"mouse and resize are no keys", {{KEY_MOUSE, 0}, {KEY_RESIZE, 0}}, 1, {}},
      {"nor do they end a held Esc", {{27, 0}, {KEY_RESIZE, 0.01}}, 1, {kEscKey}},
      {"Esc at once before a curses F2: Alt+F2", {{27, 0}, {KEY_F(2), 0.01}}, 1, {Extended(105)}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.keys) << c.name;
}

// ncurses gives xterm's modified keys codes of its own making, known only by their names.
TEST(KeyDecoder, DecodesTheKeysNcursesKnowsByName) {
  // clang-format off
  const struct {
    const char* name;
    std::string key;
  } cases[] = {
      {"kUP5", Extended(141)}, {"kDN3", Extended(160)}, {"kLFT2", Extended(178)}, {"kRIT6", Extended(116)},
      {"kHOM5", Extended(119)}, {"kEND3", Extended(159)}, {"kPRV5", Extended(132)}, {"kNXT2", Extended(183)},
      {"kIC5", Extended(146)}, {"kDC3", Extended(163)}, {"kpADD", "+"}, {"kpZRO", "0"},
      {"kxIN", Extended(255)}, {"kUP", Extended(255)},
  };
  // clang-format on
  for (const auto& c : cases) {
    KeyDecoder decoder(kWait, true);
    decoder.FeedKeyName(c.name, 0);
    EXPECT_EQ(decoder.NextKey(), c.key) << c.name;
    EXPECT_FALSE(decoder.NextKey()) << c.name;
  }
  KeyDecoder decoder(kWait, true);
  decoder.Feed(27, 0);
  decoder.FeedKeyName("kUP5", 0.01);  // Esc at once before it: Alt counts less than Ctrl
  EXPECT_EQ(decoder.NextKey(), Extended(141));
}

TEST(KeyDecoder, TurnsTypedUtf8CharactersIntoCodePage437) {
  // clang-format off
  const std::vector<Case> cases = {
      {"e acute", Burst("\xc3\xa9"), 1, {"\x82"}},
      {"degree sign", Burst("\xc2\xb0"), 1, {"\xf8"}},
      {"box line", Burst("\xe2\x94\x82"), 1, {"\xb3"}},
      {"euro sign: not in the code page", Burst("\xe2\x82\xac"), 1, {Extended(255)}},
      {"emoji: not in the code page", Burst("\xf0\x9f\x98\x80z"), 1, {Extended(255), "z"}},
      {"Alt with e acute", Burst("\x1b\xc3\xa9"), 1, {Extended(255)}},
      {"stray continuation byte", Burst("\xa9k"), 1, {"k"}},
      {"lead byte broken off by a letter", Burst("\xc3k"), 1, {"k"}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Decode(c), c.keys) << c.name;
}

TEST(KeyDecoder, PassesHighBytesThroughWithoutUtf8) {
  EXPECT_EQ(Decode({"code page byte", Burst("\x82"), 1, {}}, false), std::vector<std::string>{"\x82"});
}

}  // namespace
