#pragma once
// Notices the program makes of its own (a file that could not be read or saved) laid out on
// the rows a window has for them, so that none runs past its row or is cut inside a word.
#include <cstddef>
#include <string>
#include <vector>

// The text in at most maxRows rows of at most width characters. A text that fits one row stays
// whole; a longer one starts a new row after its first ": " (the cause on a row of its own)
// and breaks at blanks. When the rows are too few, the last ends at a blank with "...";
// a word longer than a row is cut.
std::vector<std::string> NoticeLines(const std::string& text, std::size_t width, std::size_t maxRows);
