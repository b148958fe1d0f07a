#pragma once
// Owns every curses mode switch: it starts curses on the terminal (locale, character
// mode without echo, keypad, short Esc wait, colours, hidden cursor) and undoes all of it
// when it ends. Nothing else starts or ends curses.
#include <termios.h>

#include <string>

struct screen;

// The sequences that ask the terminal for a cursor shape (terminfo Ss and Se); all empty
// when it cannot be asked.
struct CursorShapes {
  std::string underline;
  std::string block;
  std::string restore;  // the terminal's own shape again
};

// Throws std::runtime_error when the standard input or output is not a terminal; the first
// check of CursesSession, which the program makes before it takes the lock of its data
// directory, so that a run without a terminal leaves no lock file.
void RequireTerminal();

class CursesSession {
 public:
  // Throws std::runtime_error, with nothing sent to the terminal, when there is no usable
  // terminal (input or output redirected, unknown TERM, or one without cursor addressing).
  CursesSession();
  ~CursesSession();
  CursesSession(const CursesSession&) = delete;
  CursesSession& operator=(const CursesSession&) = delete;

  bool Utf8() const { return utf8_; }
  bool Monochrome() const { return monochrome_; }
  // Colours used for drawing: 0 on a monochrome terminal (also when NO_COLOR asks for it).
  int DrawingColours() const { return drawingColours_; }
  int ColourPairs() const { return colourPairs_; }
  const CursorShapes& Shapes() const { return cursorShapes_; }

  // The terminal's settings from before the start, and the bytes that bring the display
  // back; for a last-resort restore from a signal handler.
  const termios& SettingsBefore() const { return settingsBefore_; }
  std::string ResetBytes() const;

  static constexpr int kEscapeDelayMs = 25;

 private:
  screen* screen_ = nullptr;
  termios settingsBefore_{};
  bool utf8_ = false;
  bool monochrome_ = true;
  int drawingColours_ = 0;
  int colourPairs_ = 0;
  CursorShapes cursorShapes_;
};
