#pragma once
// The program's platform on a real terminal, through ncursesw. It restores the terminal
// on every way out: Shutdown or the destructor, an exception passing through (the
// destructor), a failed start (nothing is changed), and SIGINT, SIGTERM or SIGHUP, after
// which the next Show, WaitForKey or Sleep restores the terminal and throws
// ProgramEnd{128 + signal}.
#include <memory>
#include <optional>
#include <string>

#include "ui/platform/curses_session.h"
#include "ui/platform/key_decoder.h"
#include "ui/platform/platform.h"
#include "ui/platform/printer_file.h"
#include "ui/platform/signal_watch.h"
#include "ui/platform/stderr_capture.h"
#include "ui/platform/terminal_display.h"

class TerminalPlatform : public Platform {
 public:
  // Throws std::runtime_error, with the terminal as it was, when it cannot start.
  TerminalPlatform();
  ~TerminalPlatform() override;
  TerminalPlatform(const TerminalPlatform&) = delete;
  TerminalPlatform& operator=(const TerminalPlatform&) = delete;

  // Gives the terminal back; afterwards Show does nothing and WaitForKey throws.
  void Shutdown();

  void Show(const Screen& screen) override;
  std::string WaitForKey(const Screen& screen) override;
  std::string PollKey() override;
  void DropWaitingKeys() override;
  void Beep() override;
  CalendarDate Today() override;
  int UtcClockHour() override;
  double MonotonicSeconds() override;
  void Sleep(double seconds) override;
  bool IsMonochrome() override;
  PrintResult PrintLine(const std::string& line) override;
  PrintResult PrintPageBreak(const std::string& pageBreak) override;

  // What the key decoder waits after ncurses has given up on an Esc (CursesSession's 25 ms):
  // together a lone Esc arrives within 50 ms, poll's rounding included.
  static constexpr double kEscapeFollowUp = 0.020;

 private:
  // Ends the program when an ending signal came: restores the terminal and throws ProgramEnd.
  void EndOnSignal();
  enum class InputWait { Quiet, Readable, Closed };
  // Hands everything ncurses has read to the decoder; gives the number of values read.
  int ReadPendingInput();
  // Blocks until input, a signal, or the decoder's deadline.
  InputWait WaitForInput();

  // Declared in the order they start; they end in the reverse order.
  std::optional<SignalWatch> signals_;
  std::optional<StderrCapture> stderrCapture_;
  std::optional<CursesSession> session_;
  std::optional<TerminalDisplay> display_;
  KeyDecoder decoder_;
  PrinterFile printer_;
  bool monochrome_ = false;
  double nextInputRead_ = 0;  // when PollKey reads the terminal again
  Screen lastScreen_;
};
