#define TARVOLIN_NEED_TERMINFO
#include "ui/platform/curses_session.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "ui/platform/cell_look.h"
#include "ui/platform/curses_include.h"

CursesSession::CursesSession() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("Tarvolin needs a terminal: its input and output must not be redirected");
  tcgetattr(STDIN_FILENO, &settingsBefore_);

  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  // ncurses waits this long after an Esc for the rest of a sequence it knows; the key
  // decoder waits as long again for one it does not, so a lone Esc counts within 50 ms.
  set_escdelay(kEscapeDelayMs);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("Tarvolin cannot use the terminal type \"") + (term ? term : "") + "\"");
  }
  set_term(screen_);
  cbreak();  // keys one at a time; Ctrl-C still raises SIGINT
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);  // reads never wait inside curses; the key wait blocks in poll()
  curs_set(0);

  const bool hasColours = has_colors();
  const int colours = hasColours ? tigetnum("colors") : 0;
  monochrome_ = IsMonochromeTerminal(hasColours, colours, std::getenv("NO_COLOR"));
  if (!monochrome_ && start_color() == OK) {
    drawingColours_ = COLORS;
    colourPairs_ = COLOR_PAIRS;
  }
}

CursesSession::~CursesSession() {
  // endwin restores the line mode, echo, cursor and colours and leaves the full-screen mode.
  curs_set(1);
  endwin();
  delscreen(screen_);
}

std::string CursesSession::ResetBytes() const {
  std::string bytes;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) bytes += value;
  }
  return bytes;
}
