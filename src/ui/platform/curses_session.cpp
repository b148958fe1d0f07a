#define TARVOLIN_NEED_TERMINFO
#include "ui/platform/curses_session.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "base/text.h"
#include "ui/platform/cell_look.h"
#include "ui/platform/curses_include.h"

namespace {
// A terminfo string of the terminal in use; empty when it has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

std::string TerminalName() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? term : "";
}

// Refuses, before anything is sent, a terminal the screen cannot be drawn on: one unknown to
// terminfo, and one that cannot put the cursor where it is wanted (TERM=dumb).
void CheckTerminalType() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK)
    throw std::runtime_error("Tarvolin cannot use the terminal type " + QuotedInput(TerminalName()));
  const bool addressing = !Capability("cup").empty();
  del_curterm(cur_term);
  if (!addressing) {
    throw std::runtime_error("Tarvolin cannot draw its screen on the terminal type " + QuotedInput(TerminalName()) +
                             ": it has no cursor addressing (terminfo cup)");
  }
}

// DECSCUSR shapes, as the Ss capability takes them: 1 blinking block, 3 blinking underline.
constexpr int kBlinkingBlock = 1;
constexpr int kBlinkingUnderline = 3;
}  // namespace

void RequireTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("Tarvolin needs a terminal: its input and output must not be redirected");
}

CursesSession::CursesSession() {
  RequireTerminal();
  tcgetattr(STDIN_FILENO, &settingsBefore_);

  // Only the character type is taken from the environment: it is all curses needs for UTF-8,
  // and the other categories would be loaded for nothing (numbers are never formatted by them).
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  CheckTerminalType();
  // ncurses waits this long after an Esc for the rest of a sequence it knows; the key
  // decoder waits as long again for one it does not, so a lone Esc counts within 50 ms.
  set_escdelay(kEscapeDelayMs);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr)
    throw std::runtime_error("Tarvolin cannot use the terminal type " + QuotedInput(TerminalName()));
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

  const std::string setShape = Capability("Ss");
  if (!setShape.empty()) {
    cursorShapes_.underline = tiparm(setShape.c_str(), kBlinkingUnderline);
    cursorShapes_.block = tiparm(setShape.c_str(), kBlinkingBlock);
    // Se puts back the terminal's own shape; without it, shape 0 is the terminal's default.
    cursorShapes_.restore = Capability("Se");
    if (cursorShapes_.restore.empty()) cursorShapes_.restore = tiparm(setShape.c_str(), 0);
  }

  // Until the screen has been left once, ncurses flushes its output after every cursor move,
  // so a full screen went out in a hundred writes. Leaving it and coming back at once, before
  // anything is drawn, lets every later update go out in one write.
  endwin();
  doupdate();
}

CursesSession::~CursesSession() {
  // endwin restores the line mode, echo, cursor and colours and leaves the full-screen mode.
  curs_set(1);
  endwin();
  delscreen(screen_);
}

std::string CursesSession::ResetBytes() const {
  std::string bytes;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) bytes += Capability(name);
  return bytes + cursorShapes_.restore;
}
