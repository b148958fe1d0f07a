#pragma once
// Copies the 80 x 25 screen to the terminal: centred in a larger terminal; on a terminal of
// exactly 24 rows without its last row (the bottom edge of the outer frame; the status line is
// row 24); a short message instead while the terminal is smaller. It keeps one window and writes only
// the cells that changed since the last copy, so curses sends only the changed rows.
// The cursor is an underline, or a block while typing inserts: asked for by its shape where
// the terminal can show shapes, else as the visible and the very visible cursor.
#include <array>

#include "ui/platform/curses_session.h"
#include "ui/screen.h"

struct _win_st;

class TerminalDisplay {
 public:
  TerminalDisplay(bool utf8, int colours, int colourPairs, CursorShapes shapes = {});
  // Puts back the terminal's own cursor shape when it was changed.
  ~TerminalDisplay();
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void Show(const Screen& screen);
  // After a resize: place the screen afresh and draw every cell at the next Show.
  void Resized();
  // False while the terminal is smaller than 80 x 24.
  bool Fits() const;

 private:
  void ShowTooSmall();
  void Place();
  void DrawCell(int row, int column, const Cell& cell);
  void ShowCursor(const Screen& screen);
  static void SendNow(const std::string& bytes);
  int PairOf(int foreground, int background);

  bool utf8_;
  int colours_;
  int colourPairs_;
  _win_st* window_ = nullptr;
  int placedLines_ = -1;
  int placedColumns_ = -1;
  int shownRows_ = kScreenRows;  // the screen's rows the window holds: 25, or 24 on 24 rows
  bool messageShown_ = false;
  bool shownValid_ = false;  // shown_ matches the window
  Screen shown_;
  CursorShapes shapes_;
  int cursorLook_ = 0;                      // curs_set value: 0 hidden, 1 visible, 2 very visible
  const std::string* shapeSent_ = nullptr;  // the shape asked for since the cursor was last shown
  bool shapeChanged_ = false;
  std::array<short, 16 * 8> pairs_{};  // by foreground * 8 + background; 0 when not made yet
  int nextPair_ = 1;
};
