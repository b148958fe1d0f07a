#include "ui/platform/key_decoder.h"

#include <utility>

#include "ui/platform/cp437_unicode.h"
#include "ui/platform/curses_include.h"

namespace {

constexpr int kEsc = 27;
constexpr std::size_t kLongestSequence = 16;  // anything longer is not a key

std::string Extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Keys that ncurses recognised from the terminal description.
std::optional<std::string> KeyOfCursesCode(int code) {
  switch (code) {
    case KEY_UP: return Extended(72);
    case KEY_DOWN: return Extended(80);
    case KEY_LEFT: return Extended(75);
    case KEY_RIGHT: return Extended(77);
    case KEY_HOME: case KEY_A1: case KEY_FIND: return Extended(71);
    case KEY_END: case KEY_C1: case KEY_SELECT: return Extended(79);
    case KEY_PPAGE: case KEY_A3: return Extended(73);
    case KEY_NPAGE: case KEY_C3: return Extended(81);
    case KEY_IC: return Extended(82);
    case KEY_DC: return Extended(83);
    case KEY_F(10): return Extended(68);
    case KEY_BACKSPACE: return std::string("\x08");
    case KEY_ENTER: return std::string("\r");
    default: return std::nullopt;  // other function keys, mouse, resize: not keys of ours
  }
}

// Common xterm, vt220, rxvt and Linux console sequences, for terminals whose description
// lacks them: the bytes after ESC [ ("[...") or ESC O ("O...").
struct KnownSequence {
  const char* bytes;
  int scanCode;  // 0: Enter
};
constexpr KnownSequence kKnownSequences[] = {
    {"[A", 72},  {"[B", 80},  {"[C", 77},  {"[D", 75},  {"[H", 71},  {"[F", 79},
    {"OA", 72},  {"OB", 80},  {"OC", 77},  {"OD", 75},  {"OH", 71},  {"OF", 79},
    {"[1~", 71}, {"[2~", 82}, {"[3~", 83}, {"[4~", 79}, {"[5~", 73}, {"[6~", 81},
    {"[7~", 71}, {"[8~", 79}, {"[21~", 68}, {"OM", 0},
};

bool IsParameterOrIntermediate(int value) { return value >= 0x20 && value <= 0x3F; }
bool IsFinal(int value) { return value >= 0x40 && value <= 0x7E; }

}  // namespace

KeyDecoder::KeyDecoder(double escapeWait, bool utf8Input) : escapeWait_(escapeWait), utf8Input_(utf8Input) {}

void KeyDecoder::Feed(int value, double now) {
  Expire(now);
  switch (state_) {
    case State::Idle: FeedIdle(value); break;
    case State::Escape: FeedEscape(value); break;
    case State::ControlSequence: FeedControlSequence(value); break;
    case State::Ss3: FeedSs3(value); break;
    case State::LinuxFunctionKey: Reset(); break;  // ESC [ [ A...E: F1-F5, not keys of ours
    case State::Utf8: FeedUtf8(value); break;
  }
  // Every byte of a sequence may come up to escapeWait after the one before it.
  if (state_ != State::Idle) deadline_ = now + escapeWait_;
}

void KeyDecoder::Expire(double now) {
  if (state_ == State::Idle || now < deadline_) return;
  // An Esc with nothing after it is the Esc key; an unfinished sequence is dropped whole.
  if (state_ == State::Escape) Emit(std::string(1, static_cast<char>(kEsc)));
  Reset();
}

std::optional<double> KeyDecoder::Deadline() const {
  if (state_ == State::Idle) return std::nullopt;
  return deadline_;
}

std::optional<std::string> KeyDecoder::NextKey() {
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyDecoder::FeedIdle(int value) {
  if (value > 255 || value < 0) {
    if (auto key = KeyOfCursesCode(value)) Emit(*key);
    return;
  }
  if (value == kEsc) {
    state_ = State::Escape;
    return;
  }
  if (value == 8 || value == 127) return Emit("\x08");
  if (value == 10 || value == 13) return Emit("\r");
  if (value == 0) return;  // NUL would read as the first half of an extended key
  if (value >= 0x80 && utf8Input_) {
    // Lead byte of a UTF-8 character: 110xxxxx, 1110xxxx or 11110xxx (C0, C1, F5-FF never lead).
    if (value >= 0xC2 && value <= 0xDF) {
      utf8Character_ = value & 0x1F;
      utf8Missing_ = 1;
    } else if (value >= 0xE0 && value <= 0xEF) {
      utf8Character_ = value & 0x0F;
      utf8Missing_ = 2;
    } else if (value >= 0xF0 && value <= 0xF4) {
      utf8Character_ = value & 0x07;
      utf8Missing_ = 3;
    } else {
      return;  // a stray continuation byte
    }
    state_ = State::Utf8;
    return;
  }
  Emit(std::string(1, static_cast<char>(value)));
}

void KeyDecoder::FeedEscape(int value) {
  if (value == '[') {
    state_ = State::ControlSequence;
    sequence_.assign(1, '[');
    return;
  }
  if (value == 'O') {
    state_ = State::Ss3;
    sequence_.assign(1, 'O');
    return;
  }
  // Anything else: the Esc was a key of its own, and so is what follows.
  Emit(std::string(1, static_cast<char>(kEsc)));
  Reset();
  FeedIdle(value);
}

void KeyDecoder::FeedControlSequence(int value) {
  if (IsParameterOrIntermediate(value)) {
    // An overlong one is still read to its end, so that none of it turns into typed keys.
    if (sequence_.size() < kLongestSequence) sequence_ += static_cast<char>(value);
    else sequenceTooLong_ = true;
    return;
  }
  if (IsFinal(value)) {
    if (value == '[' && sequence_ == "[") {
      state_ = State::LinuxFunctionKey;
      return;
    }
    if (sequenceTooLong_) Reset();
    else FinishSequence(sequence_ + static_cast<char>(value));
    return;
  }
  // Broken off (a byte that cannot be part of it): drop it, read the byte afresh.
  Reset();
  FeedIdle(value);
}

void KeyDecoder::FeedSs3(int value) {
  if (IsFinal(value)) {
    FinishSequence(sequence_ + static_cast<char>(value));
    return;
  }
  Reset();
  FeedIdle(value);
}

void KeyDecoder::FeedUtf8(int value) {
  if (value < 0x80 || value > 0xBF) {
    Reset();
    FeedIdle(value);
    return;
  }
  utf8Character_ = (utf8Character_ << 6) | static_cast<char32_t>(value & 0x3F);
  if (--utf8Missing_ > 0) return;
  const auto code = UnicodeToCp437(utf8Character_);
  Reset();
  // A character the code page lacks is not a key the program could take.
  if (code && *code != 0) Emit(std::string(1, static_cast<char>(*code)));
}

void KeyDecoder::FinishSequence(const std::string& sequence) {
  Reset();
  for (const KnownSequence& known : kKnownSequences) {
    if (sequence == known.bytes) {
      Emit(known.scanCode == 0 ? std::string("\r") : Extended(known.scanCode));
      return;
    }
  }
  // Unknown (F1, modified arrows, mouse reports...): dropped, never typed into a field.
}

void KeyDecoder::Emit(std::string key) { keys_.push_back(std::move(key)); }

void KeyDecoder::Reset() {
  state_ = State::Idle;
  sequence_.clear();
  sequenceTooLong_ = false;
  utf8Character_ = 0;
  utf8Missing_ = 0;
}
