#pragma once
// The signals that end the program, and the resize signal.
// SIGINT, SIGTERM and SIGHUP: the handlers only note the signal and wake the key wait
// through a pipe; the program restores the terminal, makes its backups and ends at its next
// look (KeyWait, Show, Sleep). A second one that arrives before then restores the terminal's
// line settings and cursor from the handler itself and ends the program at once, with
// 128 + the signal.
// Every other signal that ends a program (SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, the
// real-time signals, ...) and the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT): the
// handler restores the terminal the same way and raises the signal again under the action
// that was there before, so the program ends as the signal says. Only signals that still have
// their default action are caught: ignored ones stay ignored, other handlers keep theirs.
// The handlers only make calls that are safe in a handler (write, tcsetattr, sigaction,
// raise, _exit), on data set up beforehand.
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
