#pragma once
// Copies the 80 x 25 screen to the terminal: centred in a larger terminal, a short
// message instead while the terminal is smaller. It keeps one window and writes only
// the cells that changed since the last copy, so curses sends only the changed rows.
#include <array>

#include "ui/screen.h"

struct _win_st;

class TerminalDisplay {
 public:
  TerminalDisplay(bool utf8, int colours, int colourPairs);
  ~TerminalDisplay();
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void Show(const Screen& screen);
  // After a resize: place the screen afresh and draw every cell at the next Show.
  void Resized();
  // False while the terminal is smaller than 80 x 25.
  bool Fits() const;

 private:
  void ShowTooSmall();
  void Place();
  void DrawCell(int row, int column, const Cell& cell);
  int PairOf(int foreground, int background);

  bool utf8_;
  int colours_;
  int colourPairs_;
  _win_st* window_ = nullptr;
  int placedLines_ = -1;
  int placedColumns_ = -1;
  bool messageShown_ = false;
  bool shownValid_ = false;  // shown_ matches the window
  Screen shown_;
  bool cursorVisible_ = false;
  std::array<short, 16 * 8> pairs_{};  // by foreground * 8 + background; 0 when not made yet
  int nextPair_ = 1;
};
