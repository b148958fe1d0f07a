// The key decoder on any stream of terminal bytes, curses key codes and pauses: every key it
// gives is one character (never NUL) or NUL and a scan code, a held Esc or sequence is never
// overdue, and a long enough pause gives up whatever is held.
// The first byte picks UTF-8 input (bit 0); then each event is two bytes: what (bits 0-1: a
// byte, a curses key code, a pause, any value) with the time passed in its upper bits, and
// the value.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "ui/platform/curses_include.h"
#include "ui/platform/key_decoder.h"

namespace {

constexpr double kEscapeWait = 0.05;

// Codes ncurses gives for the keys it recognises, and a few it gives for other things.
constexpr int kCursesCodes[] = {
    KEY_UP,        KEY_DOWN,   KEY_LEFT,  KEY_RIGHT, KEY_HOME,  KEY_END,    KEY_PPAGE, KEY_NPAGE,  KEY_IC,
    KEY_DC,        KEY_A1,     KEY_A3,    KEY_B2,    KEY_C1,    KEY_C3,     KEY_FIND,  KEY_SELECT, KEY_ENTER,
    KEY_BACKSPACE, KEY_RESIZE, KEY_MOUSE, KEY_F(1),  KEY_F(2),  KEY_F(5),   KEY_F(10), KEY_F(11),  KEY_F(12),
    KEY_F(13),     KEY_F(24),  KEY_F(36), KEY_F(48), KEY_SLEFT, KEY_SRIGHT, KEY_BTAB,  KEY_MAX,
};

void DrainKeys(KeyDecoder& decoder) {
  while (auto key = decoder.NextKey()) {
    FUZZ_CHECK(key->size() == 1 || key->size() == 2);
    if (key->size() == 1) FUZZ_CHECK((*key)[0] != '\0');
    if (key->size() == 2) FUZZ_CHECK((*key)[0] == '\0' && (*key)[1] != '\0');
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  KeyDecoder decoder(kEscapeWait, (data[0] & 1) != 0);
  double now = 0;
  for (std::size_t at = 1; at + 1 < size; at += 2) {
    const int kind = data[at] & 3;
    now += (data[at] >> 2) * 0.004;  // up to a quarter second between events
    const int value = data[at + 1];
    switch (kind) {
      case 0: decoder.Feed(value, now); break;
      case 1: decoder.Feed(kCursesCodes[value % std::size(kCursesCodes)], now); break;
      case 2: decoder.Expire(now); break;
      default: decoder.Feed(value << 8 | data[at], now); break;
    }
    const auto deadline = decoder.Deadline();
    FUZZ_CHECK(!deadline || *deadline >= now);
    DrainKeys(decoder);
  }
  decoder.Expire(now + 10 * kEscapeWait);
  FUZZ_CHECK(!decoder.Deadline());
  DrainKeys(decoder);
  return 0;
}
