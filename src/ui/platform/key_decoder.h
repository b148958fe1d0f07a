#pragma once
// Turns what the terminal delivers (bytes, and the key codes of ncurses for the sequences
// it recognises itself) into the program's key texts: one character, or character 0 and
// the scan code of an extended key. No terminal and no real clock: the caller passes the
// time of every value, so an Esc alone and an Esc that starts something are told apart
// by the time until the next value.
//
// Every key the terminal sends gives one key text. Only an Esc with nothing after it within
// escapeWait is the Esc key; an Esc followed at once by a character or a key is that key
// with Alt (Alt+Y, as terminals send it, is Esc and Y), and sequences the program does not
// take (F5, Shift+Up, ...) are extended keys of their own (extended_key_codes.h), so that
// the screens beep at them.
#include <deque>
#include <optional>
#include <string>

#include "ui/platform/extended_key_codes.h"

class KeyDecoder {
 public:
  // escapeWait: how long after an Esc (or within a sequence) the next byte may come and
  // still belong to it. utf8Input: several-byte UTF-8 characters arrive and are turned
  // into their code page 437 codes.
  KeyDecoder(double escapeWait, bool utf8Input);

  // One value of wgetch (a byte 0-255 or an ncurses KEY_ code), received at `now` seconds.
  void Feed(int value, double now);
  // A key that ncurses knows only by the name of its terminfo capability (the codes it
  // makes up for xterm's modified keys: "kUP5" is Ctrl+Up, "kpADD" the keypad +).
  void FeedKeyName(const std::string& name, double now);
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
  // A key that arrived whole (from ncurses): it ends whatever was held.
  void FeedWholeKey(DecodedKey key);
  // Ends what is held unfinished, giving the key it stands for when it stands for one.
  void BreakOff();
  void FinishSequence(const std::string& sequence);
  void Emit(DecodedKey key);
  void Reset();

  double escapeWait_;
  bool utf8Input_;
  State state_ = State::Idle;
  double deadline_ = 0;
  bool altPrefix_ = false;  // an Esc came before what is held now
  std::string sequence_;    // "[" or "O" and the bytes after it
  bool sequenceTooLong_ = false;
  char32_t utf8Character_ = 0;
  int utf8Missing_ = 0;  // continuation bytes still to come
  std::deque<std::string> keys_;
};
