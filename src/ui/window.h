#pragma once
// Frames, windows, blanking, centred text, the status line and direct cell writes
// on the 80 x 25 screen. Positions are 1-based: rows 1-25, columns 1-80.
#include <cstddef>
#include <cstdint>
#include <string>

// Frame of a style (0 blank, 1 single, 2 double, 3 double sides, 4 and any other:
// double edges, single sides) around the interior left..right x top..bottom,
// interior blanked, optional shadow two columns left of the frame and one row below.
// Writes the cells directly: cursor and current colour stay as they are.
void DrawFrame(int left, int top, int right, int bottom, int style, bool shadow, int foreground, int background);
// The outer frame around the work area (rows 2..statusRow, columns 2-79).
void DrawOuterFrame();
// A framed pop-up window with shadow in the window colours; the current colour becomes the
// window colours, blinking when blink is true, and blink is then set to false.
void OpenWindow(int left, int top, int right, int bottom, bool& blink);
void OpenWindow(int left, int top, int right, int bottom);  // without blink
// The one-line message window of the dialogs: interior columns 20-60, rows 9-11, the text
// centred on row 10 in the window colours, blinking when blink is true. The window colours stay
// current.
void OpenMessageWindow(const std::string& text, bool blink = false);
// Blanks the rectangle with the attribute the cell (top, left) holds when the call begins.
void ClearWindow(int left, int top, int right, int bottom);
void ClearWorkArea();
// Writes the text at the row, starting in column 40 - length / 2 (halves to even).
void CenterText(int row, const std::string& text);
// The status line inside the frame: columns 2-79.
inline constexpr std::size_t kStatusWidth = 78;
// One centred message on the status line in the status colours. A text longer than the row is
// cut to it, ending in "...", and written whole to standard error as well.
void ShowStatus(const std::string& text);
// Stores a character into a cell, keeping its attribute and the cursor.
void PutCellChar(int row, int column, std::uint8_t code);

// Cursor and current colour.
void SetColour(int foreground, int background);
void SetNormalColours();                    // foregroundColour on backgroundColour
void SetWindowColours(bool blink = false);  // foregroundColour (+16 when blinking) on windowColour
void MoveCursor(int row, int column);
// Writes the text at the cursor in the current colour; the cursor moves right past it.
void WriteText(const std::string& text);
void WriteTextAt(int row, int column, const std::string& text);
void ShowCursor(bool visible);
// The cursor as a block (true) or as an underline (false).
void SetCursorBlock(bool block);

// The column CenterText starts a text of this length in.
int CenteredColumn(int length);
