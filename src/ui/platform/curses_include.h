#pragma once
// The one place that decides which curses header the program uses: the wide-character
// ncurses, with its wide functions (cchar_t, wadd_wch) declared.
// A file that reads terminfo strings defines TARVOLIN_NEED_TERMINFO before including this;
// term.h defines macros with very plain names (lines, columns, bell), so nobody else gets it.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#if __has_include(<ncursesw/curses.h>)
#include <ncursesw/curses.h>
#ifdef TARVOLIN_NEED_TERMINFO
#include <ncursesw/term.h>
#endif
#else
#include <curses.h>
#ifdef TARVOLIN_NEED_TERMINFO
#include <term.h>
#endif
#endif
