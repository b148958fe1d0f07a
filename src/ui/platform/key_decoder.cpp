#include "ui/platform/key_decoder.h"

#include <utility>

#include "numtext/cp437_text.h"
#include "ui/platform/terminal_key_sequences.h"

namespace {

constexpr int kEsc = 27;
constexpr std::size_t kLongestSequence = 16;  // anything longer is not a key

bool IsParameterOrIntermediate(int value) { return value >= 0x20 && value <= 0x3F; }
bool IsFinal(int value) { return value >= 0x40 && value <= 0x7E; }
bool IsDigit(int value) { return value >= '0' && value <= '9'; }

DecodedKey Named(NamedKey key, int modifiers = 0) { return {key, modifiers, 0}; }

}  // namespace

KeyDecoder::KeyDecoder(double escapeWait, bool utf8Input) : escapeWait_(escapeWait), utf8Input_(utf8Input) {}

void KeyDecoder::Feed(int value, double now) {
  Expire(now);
  if (value < 0 || value > 255) return FeedWholeKey(KeyOfCursesCode(value));
  switch (state_) {
    case State::Idle: FeedIdle(value); break;
    case State::Escape: FeedEscape(value); break;
    case State::ControlSequence: FeedControlSequence(value); break;
    case State::Ss3: FeedSs3(value); break;
    case State::LinuxFunctionKey:
      if (IsFinal(value)) {
        FinishSequence(sequence_ + static_cast<char>(value));
      } else {
        BreakOff();
        FeedIdle(value);
      }
      break;
    case State::Utf8: FeedUtf8(value); break;
  }
  // Every byte of a sequence may come up to escapeWait after the one before it.
  if (state_ != State::Idle) deadline_ = now + escapeWait_;
}

void KeyDecoder::FeedKeyName(const std::string& name, double now) {
  Expire(now);
  FeedWholeKey(KeyOfCursesName(name));
}

void KeyDecoder::Expire(double now) {
  if (state_ == State::Idle || now < deadline_) return;
  BreakOff();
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
  // After an Esc that came at once before it, the key is the Alt form.
  const int modifiers = altPrefix_ ? kAltModifier : 0;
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
      // A stray continuation byte is no key; after an Esc, the pair is one all the same.
      altPrefix_ = false;
      if (modifiers != 0) Emit(Named(NamedKey::kOther));
      return;
    }
    state_ = State::Utf8;  // the Alt prefix stays with the character
    return;
  }
  altPrefix_ = false;
  if (value == kEsc) {
    state_ = State::Escape;
    return;
  }
  if (value == 8 || value == 127) return Emit(Named(NamedKey::kBackspace, modifiers));
  if (value == 10 || value == 13) return Emit(Named(NamedKey::kEnter, modifiers));
  if (value == 0) return Emit(Named(NamedKey::kOther));  // Ctrl+Space; NUL would start an extended key text
  Emit(CharacterKey(static_cast<char>(value), modifiers));
}

void KeyDecoder::FeedEscape(int value) {
  if (value == '[' || value == 'O') {
    state_ = value == '[' ? State::ControlSequence : State::Ss3;
    sequence_.assign(1, static_cast<char>(value));
    return;
  }
  if (value == kEsc && !altPrefix_) {
    // Esc Esc: Alt with Esc, or the Alt form of a sequence that follows.
    altPrefix_ = true;
    return;
  }
  if (altPrefix_) {
    // Esc Esc and then something else: Alt+Esc, and the byte is read afresh.
    BreakOff();
    FeedIdle(value);
    return;
  }
  // The Esc came at once before this byte: one key, the byte with Alt.
  state_ = State::Idle;
  altPrefix_ = true;
  FeedIdle(value);
}

void KeyDecoder::FeedControlSequence(int value) {
  if (IsParameterOrIntermediate(value)) {
    // An overlong one is still read to its end, so that none of it turns into typed keys.
    if (sequence_.size() < kLongestSequence)
      sequence_ += static_cast<char>(value);
    else
      sequenceTooLong_ = true;
    return;
  }
  if (IsFinal(value)) {
    if (value == '[' && sequence_ == "[") {
      sequence_ += '[';
      state_ = State::LinuxFunctionKey;
      return;
    }
    if (sequenceTooLong_) {
      Reset();
      Emit(Named(NamedKey::kOther));
    } else {
      FinishSequence(sequence_ + static_cast<char>(value));
    }
    return;
  }
  // Broken off by a byte that cannot be part of it: the key so far, then the byte afresh.
  BreakOff();
  FeedIdle(value);
}

void KeyDecoder::FeedSs3(int value) {
  if (IsDigit(value) && sequence_.size() < 3) {
    sequence_ += static_cast<char>(value);  // a modifier: Esc O 5 A
    return;
  }
  if (IsFinal(value)) {
    FinishSequence(sequence_ + static_cast<char>(value));
    return;
  }
  BreakOff();
  FeedIdle(value);
}

void KeyDecoder::FeedUtf8(int value) {
  if (value < 0x80 || value > 0xBF) {
    BreakOff();
    FeedIdle(value);
    return;
  }
  utf8Character_ = (utf8Character_ << 6) | static_cast<char32_t>(value & 0x3F);
  if (--utf8Missing_ > 0) return;
  const auto code = UnicodeToCp437(utf8Character_);
  const bool alt = altPrefix_;
  Reset();
  // A character the code page lacks is a key all the same, one no screen takes.
  if (!code || *code == 0 || alt) return Emit(Named(NamedKey::kOther));
  Emit(CharacterKey(static_cast<char>(*code)));
}

void KeyDecoder::FeedWholeKey(DecodedKey key) {
  if (key.key == NamedKey::kNone) return;  // no key press: what is held stays held
  if (state_ == State::Escape) {
    // Esc (or Esc Esc) at once before a key ncurses decoded: that key with Alt.
    Reset();
    key.modifiers |= kAltModifier;
  } else if (state_ != State::Idle) {
    BreakOff();
  }
  Emit(key);
}

void KeyDecoder::BreakOff() {
  const bool alt = altPrefix_;
  const State state = state_;
  const std::string sequence = sequence_;
  Reset();
  switch (state) {
    case State::Idle: break;
    // An Esc with nothing after it is the Esc key; Esc Esc is Alt with Esc.
    case State::Escape: Emit(Named(NamedKey::kEscape, alt ? kAltModifier : 0)); break;
    // Esc [ and Esc O alone are Alt with [ and O.
    case State::ControlSequence:
    case State::Ss3:
      Emit(sequence.size() == 1 ? CharacterKey(sequence[0], kAltModifier) : Named(NamedKey::kOther));
      break;
    case State::LinuxFunctionKey: Emit(Named(NamedKey::kOther)); break;
    case State::Utf8:
      if (alt) Emit(Named(NamedKey::kOther));  // broken bytes alone are no key
      break;
  }
}

void KeyDecoder::FinishSequence(const std::string& sequence) {
  const bool alt = altPrefix_;
  Reset();
  DecodedKey key = KeyOfSequence(sequence);
  if (alt) key.modifiers |= kAltModifier;  // Esc Esc [ A: Alt+Up
  Emit(key);
}

void KeyDecoder::Emit(DecodedKey key) {
  std::string text = KeyText(key);
  if (!text.empty()) keys_.push_back(std::move(text));
}

void KeyDecoder::Reset() {
  state_ = State::Idle;
  altPrefix_ = false;
  sequence_.clear();
  sequenceTooLong_ = false;
  utf8Character_ = 0;
  utf8Missing_ = 0;
}
