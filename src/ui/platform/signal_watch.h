#pragma once
// The signals that end the program (SIGINT, SIGTERM, SIGHUP) and the resize signal.
// The handlers only note the signal and wake the key wait through a pipe; the program
// restores the terminal and ends at its next look (KeyWait, Show, Sleep). A second
// ending signal that arrives before then restores the terminal's line settings and
// cursor from the handler itself and ends the program at once, with 128 + the signal.
#include <string>

#include <termios.h>

class SignalWatch {
 public:
  SignalWatch();   // throws std::runtime_error when the handlers cannot be installed
  ~SignalWatch();  // puts back the handlers that were there before
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Catches SIGWINCH too, passing it on to the handler already installed (ncurses').
  void WatchResize();
  // What the second-signal exit restores: the terminal's settings from before the
  // program, and the bytes that bring the display back (leave the alternate screen,
  // show the cursor, plain colours).
  void SetEmergencyRestore(int terminalFd, const termios& settings, const std::string& resetBytes);

  // Readable when a watched signal came since the last Drain.
  int WakeFd() const;
  void Drain();
  // The ending signal that came, or 0.
  int PendingEnd() const;
};
