#include "ui/platform/terminal_display.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "numtext/cp437_text.h"
#include "ui/platform/cell_look.h"
#include "ui/platform/cp437_narrow.h"
#include "ui/platform/curses_include.h"

namespace {

// A terminal of 24 rows shows the screen without its bottom frame row; none smaller shows it.
constexpr int kFewestRows = kScreenRows - 1;
constexpr const char* kTooSmall = "Please enlarge the terminal to 80 x 24";

chtype LineDrawingCharacter(LineSymbol symbol) {
  switch (symbol) {
    case LineSymbol::UpperLeft: return ACS_ULCORNER;
    case LineSymbol::UpperRight: return ACS_URCORNER;
    case LineSymbol::LowerLeft: return ACS_LLCORNER;
    case LineSymbol::LowerRight: return ACS_LRCORNER;
    case LineSymbol::Horizontal: return ACS_HLINE;
    case LineSymbol::Vertical: return ACS_VLINE;
    case LineSymbol::TeeRight: return ACS_LTEE;
    case LineSymbol::TeeLeft: return ACS_RTEE;
    case LineSymbol::TeeDown: return ACS_TTEE;
    case LineSymbol::TeeUp: return ACS_BTEE;
    case LineSymbol::Cross: return ACS_PLUS;
    case LineSymbol::LightShade: return ACS_BOARD;
    case LineSymbol::MediumShade: return ACS_CKBOARD;
    case LineSymbol::FullBlock: return ACS_BLOCK;
    case LineSymbol::ArrowUp: return ACS_UARROW;
    case LineSymbol::ArrowDown: return ACS_DARROW;
    case LineSymbol::ArrowLeft: return ACS_LARROW;
    case LineSymbol::ArrowRight: return ACS_RARROW;
    case LineSymbol::Diamond: return ACS_DIAMOND;
    case LineSymbol::Bullet: return ACS_BULLET;
    case LineSymbol::Degree: return ACS_DEGREE;
    case LineSymbol::PlusMinus: return ACS_PLMINUS;
    case LineSymbol::LessEqual: return ACS_LEQUAL;
    case LineSymbol::GreaterEqual: return ACS_GEQUAL;
    case LineSymbol::Pi: return ACS_PI;
    case LineSymbol::Pound: return ACS_STERLING;
    case LineSymbol::None: break;
  }
  return ' ';
}

}  // namespace

TerminalDisplay::TerminalDisplay(bool utf8, int colours, int colourPairs, CursorShapes shapes)
    : utf8_(utf8), colours_(colours), colourPairs_(colourPairs), shapes_(std::move(shapes)) {}

TerminalDisplay::~TerminalDisplay() {
  if (shapeChanged_) SendNow(shapes_.restore);
  if (window_ != nullptr) delwin(window_);
}

void TerminalDisplay::SendNow(const std::string& bytes) {
  // putp writes through stdio, not through curses' own buffer: flushed at once, it follows
  // everything curses has sent.
  putp(bytes.c_str());
  std::fflush(stdout);
}

bool TerminalDisplay::Fits() const { return LINES >= kFewestRows && COLS >= kScreenColumns; }

void TerminalDisplay::Resized() {
  placedLines_ = placedColumns_ = -1;
  shownValid_ = false;
  messageShown_ = false;
}

void TerminalDisplay::Show(const Screen& screen) {
  if (LINES != placedLines_ || COLS != placedColumns_) Resized();
  if (!Fits()) {
    shown_ = screen;  // nothing of it reaches the window now; drawn whole when it fits again
    shownValid_ = false;
    ShowTooSmall();
    return;
  }
  if (placedLines_ < 0) Place();

  for (int row = 0; row < shownRows_; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell& cell = screen.cells[row][column];
      if (shownValid_ && cell == shown_.cells[row][column]) continue;
      DrawCell(row, column, cell);
    }
  }
  shown_ = screen;
  shownValid_ = true;
  ShowCursor(screen);
}

void TerminalDisplay::ShowCursor(const Screen& screen) {
  const bool shapes = !shapes_.underline.empty();
  const int cursorLook = !screen.cursorVisible ? 0 : (screen.cursorBlock && !shapes ? 2 : 1);
  if (cursorLook != cursorLook_) {
    curs_set(cursorLook);
    cursorLook_ = cursorLook;
    shapeSent_ = nullptr;  // showing the cursor may have reset its blinking: ask again
  }
  if (screen.cursorRow >= 1 && screen.cursorRow <= shownRows_ && screen.cursorColumn >= 1 &&
      screen.cursorColumn <= kScreenColumns) {
    wmove(window_, screen.cursorRow - 1, screen.cursorColumn - 1);
  }
  wnoutrefresh(window_);
  doupdate();
  if (shapes && screen.cursorVisible) {
    const std::string* shape = screen.cursorBlock ? &shapes_.block : &shapes_.underline;
    if (shape != shapeSent_) {
      SendNow(*shape);
      shapeSent_ = shape;
      shapeChanged_ = true;
    }
  }
}

void TerminalDisplay::ShowTooSmall() {
  placedLines_ = LINES;
  placedColumns_ = COLS;
  if (messageShown_) return;
  werase(stdscr);
  const int length = static_cast<int>(std::strlen(kTooSmall));
  const int column = COLS > length ? (COLS - length) / 2 : 0;
  mvwaddnstr(stdscr, LINES / 2, column, kTooSmall, COLS);
  if (cursorLook_ != 0) curs_set(0);
  cursorLook_ = 0;
  shapeSent_ = nullptr;
  wnoutrefresh(stdscr);
  doupdate();
  messageShown_ = true;
}

void TerminalDisplay::Place() {
  // Blank the whole terminal, then lay the window over its middle.
  werase(stdscr);
  wnoutrefresh(stdscr);
  messageShown_ = false;
  shownRows_ = LINES < kScreenRows ? kFewestRows : kScreenRows;
  const int top = (LINES - shownRows_) / 2;
  const int left = (COLS - kScreenColumns) / 2;
  if (window_ != nullptr) delwin(window_);
  window_ = newwin(shownRows_, kScreenColumns, top, left);
  placedLines_ = LINES;
  placedColumns_ = COLS;
  shownValid_ = false;
}

void TerminalDisplay::DrawCell(int row, int column, const Cell& cell) {
  const CellLook look = LookOfAttribute(cell.attribute, colours_);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.blink) attributes |= A_BLINK;
  if (look.reverse) attributes |= A_REVERSE;
  const int pair = look.foreground < 0 ? 0 : PairOf(look.foreground, look.background);

  if (utf8_) {
    const wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.character)), L'\0'};
    cchar_t wide;
    setcchar(&wide, text, attributes, static_cast<short>(pair), nullptr);
    mvwadd_wch(window_, row, column, &wide);  // ERR at the last cell only: it cannot move on
  } else {
    const NarrowGlyph glyph = Cp437NarrowGlyph(cell.character);
    const chtype character =
        glyph.symbol != LineSymbol::None ? LineDrawingCharacter(glyph.symbol) : static_cast<unsigned char>(glyph.ascii);
    mvwaddch(window_, row, column, character | attributes | COLOR_PAIR(pair));
  }
}

int TerminalDisplay::PairOf(int foreground, int background) {
  // Pairs are made on first use; a terminal with few pairs shows the rest in its default colours.
  short& pair = pairs_[foreground * 8 + background];
  if (pair == 0 && nextPair_ < colourPairs_ && nextPair_ < 256) {
    if (init_pair(static_cast<short>(nextPair_), static_cast<short>(foreground), static_cast<short>(background)) == OK)
      pair = static_cast<short>(nextPair_++);
  }
  return pair;
}
