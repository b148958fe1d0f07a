#pragma once
// The program's one menu: a framed window with a title, items on every second row and a bar.
#include <span>
#include <string>

// Shows items 1..count (items[0] is item 1) with item 1 on the given row. Returns the chosen
// item after Enter (the work area is then cleared), or 0 after Esc (the menu stays shown).
int PopupMenu(const std::string& title, std::span<const std::string> items, int count, int row);

// The status-line key help of a list moved with the arrow keys: Esc, Up, Down and Enter,
// shown by the menu and at the start of the record browser's status line.
std::string ListKeysHelp();
