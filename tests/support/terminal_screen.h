#pragma once
// A small model of an xterm screen of 80 x 25 cells, fed with the bytes a program sends, so
// that a figure is only taken when the screen it was meant for is really shown. It follows
// the sequences curses sends to xterm-256color (cursor moves, erasures, repeats, scroll
// region, colours); anything else is skipped.
#include <array>
#include <string>
#include <vector>

#include "support/terminal_sequences.h"

class TerminalScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  TerminalScreen();
  void Feed(const std::string& bytes);

  // Whether text stands somewhere on one row.
  bool Shows(const std::string& text) const;
  // The colours and reverse flag of the first cell of text (where Shows finds it), as one
  // number; -1 when the text is not shown.
  long LookOf(const std::string& text) const;
  // The screen as rows of UTF-8 text, for messages.
  std::string Text() const;

 private:
  struct Cell {
    std::string glyph = " ";
    long look = 0;
  };
  // The escape sequence at input[at]: acts on it and gives the index after it, or 0 when it is
  // not complete yet.
  std::size_t Escape(const std::string& input, std::size_t at);
  void ControlCharacter(unsigned char byte);  // CR, LF, BS, TAB; the other controls do nothing
  void Put(const std::string& glyph);
  void LineFeed();
  void Scroll(int top, int bottom, int lines);  // lines > 0 up, < 0 down
  void Control(char final, const std::vector<int>& values, bool privateMode);
  // The parts of Control: each takes the sequences of its kind and says whether it took one.
  bool MoveCursor(char final, const std::vector<int>& values);
  bool EraseOrShift(char final, const std::vector<int>& values);
  bool ScrollLines(char final, const std::vector<int>& values);
  bool Find(const std::string& text, int& row, int& column) const;
  std::string RowText(int row) const;

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 0;
  int column_ = 0;
  bool wrapPending_ = false;
  int top_ = 0;
  int bottom_ = kRows - 1;
  CellColours colours_;
  std::string lastGlyph_ = " ";
  std::string pending_;  // an unfinished sequence or character from the last Feed
};
