#include "ui/notice_lines.h"

#include <algorithm>

namespace {

constexpr const char* kMore = "...";

// Greedy filling of rows at blanks; a word longer than width is cut into pieces.
void AppendWrapped(const std::string& text, std::size_t width, std::vector<std::string>& rows) {
  std::string row;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t wordEnd = std::min(text.find(' ', at), text.size());
    std::string word = text.substr(at, wordEnd - at);
    at = wordEnd + 1;
    if (word.empty()) continue;
    while (word.size() > width) {
      if (!row.empty()) rows.push_back(row);
      rows.push_back(word.substr(0, width));
      row.clear();
      word.erase(0, width);
    }
    if (row.empty()) {
      row = word;
    } else if (row.size() + 1 + word.size() <= width) {
      row += " " + word;
    } else {
      rows.push_back(row);
      row = word;
    }
  }
  if (!row.empty()) rows.push_back(row);
}

// The row shortened at a blank so that "..." follows it within width.
std::string WithMore(std::string row, std::size_t width) {
  const std::size_t room = width > 3 ? width - 3 : 0;
  if (row.size() > room) {
    const std::size_t blank = row.rfind(' ', room);
    row.resize(blank != std::string::npos && blank > 0 ? blank : room);
  }
  return row + kMore;
}

}  // namespace

std::vector<std::string> NoticeLines(const std::string& text, std::size_t width, std::size_t maxRows) {
  if (maxRows == 0 || width == 0) return {};
  if (text.size() <= width) return {text};
  std::vector<std::string> rows;
  const std::size_t colon = text.find(": ");
  if (colon != std::string::npos && maxRows > 1) {
    AppendWrapped(text.substr(0, colon + 1), width, rows);
    AppendWrapped(text.substr(colon + 2), width, rows);
  } else {
    AppendWrapped(text, width, rows);
  }
  if (rows.size() > maxRows) {
    rows.resize(maxRows);
    rows.back() = WithMore(rows.back(), width);
  }
  return rows;
}
