#pragma once
// What the program needs of the machine it runs on: a text display, keys, a bell,
// a clock and a printer. The terminal and the scripted test bed each implement it.
#include <string>

#include "base/calendar_date.h"
#include "ui/screen.h"

// Result of a printer write; message says why it failed.
struct PrintResult {
  bool ok = true;
  std::string message;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Brings the display up to date with the screen (changed cells only).
  virtual void Show(const Screen& screen) = 0;
  // Shows the screen, then blocks until one key. Returns its key text: one character,
  // or character 0 followed by the scan code of an extended key (letters as typed).
  virtual std::string WaitForKey(const Screen& screen) = 0;
  // A key already waiting, in the same form, without waiting for one: the empty text when
  // none is there.
  virtual std::string PollKey() = 0;
  // Drops every key typed and not read yet, an Esc or key sequence still arriving included
  // (for which it waits the short time that tells an Esc alone from one starting a sequence).
  virtual void DropWaitingKeys() = 0;
  virtual void Beep() = 0;

  // Today's date and the present hour (0-23) in UTC, whatever the machine's time zone.
  virtual CalendarDate Today() = 0;
  virtual int UtcClockHour() = 0;
  virtual double MonotonicSeconds() = 0;   // for timed waits
  virtual void Sleep(double seconds) = 0;  // blocks, never spins

  virtual bool IsMonochrome() = 0;  // no usable colours

  virtual PrintResult PrintLine(const std::string& line) = 0;            // one printed line
  virtual PrintResult PrintPageBreak(const std::string& pageBreak) = 0;  // end of a page
};

// The platform in use; set once by the program's entry or by a test.
Platform& ThePlatform();
void SetPlatform(Platform* platform);

// Thrown to end the run: by the quit, by the test bed when its keys run out, and by the
// terminal after an ending signal (SIGINT, SIGTERM, SIGHUP, or a terminal that went away).
struct ProgramEnd {
  int status = 0;
  int signal = 0;  // the signal that ended the run, 0 for the others
};
