#pragma once
// Turns what the terminal delivers (bytes, and the key codes of ncurses for the sequences
// it recognises itself) into the program's key texts: one character, or character 0 and
// the scan code of an extended key. No terminal and no real clock: the caller passes the
// time of every value, so an Esc alone and an Esc that starts a sequence are told apart
// by the time until the next value.
#include <deque>
#include <optional>
#include <string>

class KeyDecoder {
 public:
  // escapeWait: how long after an Esc (or within a sequence) the next byte may come and
  // still belong to it. utf8Input: several-byte UTF-8 characters arrive and are turned
  // into their code page 437 codes.
  KeyDecoder(double escapeWait, bool utf8Input);

  // One value of wgetch (a byte 0-255 or an ncurses KEY_ code), received at `now` seconds.
  void Feed(int value, double now);
  // When the input stays quiet until `now`: gives up a held Esc or sequence whose time is up.
  void Expire(double now);
  // The moment a held Esc or sequence will be given up; nothing when nothing is held.
  std::optional<double> Deadline() const;

  // The next decoded key, oldest first.
  std::optional<std::string> NextKey();

 private:
  enum class State { Idle, Escape, ControlSequence, Ss3, LinuxFunctionKey, Utf8 };

  void FeedIdle(int value);
  void FeedEscape(int value);
  void FeedControlSequence(int value);
  void FeedSs3(int value);
  void FeedUtf8(int value);
  void FinishSequence(const std::string& sequence);
  void Emit(std::string key);
  void Reset();

  double escapeWait_;
  bool utf8Input_;
  State state_ = State::Idle;
  double deadline_ = 0;
  std::string sequence_;        // "[" or "O" and the bytes after it
  bool sequenceTooLong_ = false;
  char32_t utf8Character_ = 0;
  int utf8Missing_ = 0;         // continuation bytes still to come
  std::deque<std::string> keys_;
};
