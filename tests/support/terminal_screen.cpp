#include "support/terminal_screen.h"

#include <algorithm>

namespace {
constexpr char kEscape = '\x1b';

int ValueOr(const std::vector<int>& values, std::size_t index, int otherwise) {
  return index < values.size() && values[index] > 0 ? values[index] : otherwise;
}
}  // namespace

TerminalScreen::TerminalScreen() = default;

void TerminalScreen::Feed(const std::string& bytes) {
  const std::string input = pending_ + bytes;
  pending_.clear();
  std::size_t i = 0;
  while (i < input.size()) {
    const unsigned char byte = static_cast<unsigned char>(input[i]);
    std::size_t next = 0;
    if (byte == kEscape) {
      next = Escape(input, i);
    } else if (byte < 0x20 || byte == 0x7F) {
      ControlCharacter(byte);
      next = i + 1;
    } else {
      const std::size_t length = Utf8Length(byte);
      if (i + length <= input.size()) {
        Put(input.substr(i, length));
        next = i + length;
      }
    }
    if (next == 0) break;  // the rest comes with the next Feed
    i = next;
  }
  pending_ = input.substr(i);
}

std::size_t TerminalScreen::Escape(const std::string& input, std::size_t i) {
  if (i + 1 >= input.size()) return 0;
  const char kind = input[i + 1];
  if (kind == '[') {
    std::size_t end = i + 2;
    while (end < input.size() && (static_cast<unsigned char>(input[end]) < 0x40 || input[end] > 0x7E)) ++end;
    if (end >= input.size()) return 0;
    const std::string body = input.substr(i + 2, end - i - 2);
    const bool privateMode = !body.empty() && (body[0] == '?' || body[0] == '>' || body[0] == '=');
    Control(input[end], ControlValues(body), privateMode);
    return end + 1;
  }
  if (kind == '(' || kind == ')' || kind == '#') return i + 2 >= input.size() ? 0 : i + 3;
  if (kind == 'M') {
    if (row_ == top_)
      Scroll(top_, bottom_, -1);
    else if (row_ > 0)
      --row_;
  } else if (kind == 'D' || kind == 'E') {
    if (kind == 'E') column_ = 0;
    LineFeed();
  } else if (kind == 'c') {
    *this = TerminalScreen();
  }
  wrapPending_ = false;
  return i + 2;
}

void TerminalScreen::ControlCharacter(unsigned char byte) {
  if (byte == '\r') column_ = 0;
  if (byte == '\n') LineFeed();
  if (byte == '\b' && column_ > 0) --column_;
  if (byte == '\t') column_ = std::min(kColumns - 1, (column_ / 8 + 1) * 8);
  if (byte == '\r' || byte == '\n' || byte == '\b' || byte == '\t') wrapPending_ = false;
}

void TerminalScreen::Put(const std::string& glyph) {
  if (wrapPending_) {
    column_ = 0;
    LineFeed();
    wrapPending_ = false;
  }
  cells_[row_][column_] =
      Cell{glyph, (((colours_.foreground + 1) * 300L + colours_.background + 1) * 2) + (colours_.reverse ? 1 : 0)};
  lastGlyph_ = glyph;
  if (column_ == kColumns - 1)
    wrapPending_ = true;
  else
    ++column_;
}

void TerminalScreen::LineFeed() {
  if (row_ == bottom_)
    Scroll(top_, bottom_, 1);
  else if (row_ < kRows - 1)
    ++row_;
}

void TerminalScreen::Scroll(int top, int bottom, int lines) {
  const Cell blank{" ", ((colours_.background + 1) * 2L)};
  for (int n = 0; n < std::abs(lines); ++n) {
    if (lines > 0) {
      for (int r = top; r < bottom; ++r) cells_[r] = cells_[r + 1];
      cells_[bottom].fill(blank);
    } else {
      for (int r = bottom; r > top; --r) cells_[r] = cells_[r - 1];
      cells_[top].fill(blank);
    }
  }
}

void TerminalScreen::Control(char final, const std::vector<int>& values, bool privateMode) {
  if (privateMode) {
    // The alternate screen starts blank.
    if ((final == 'h' || final == 'l') && values[0] == 1049) {
      for (auto& line : cells_) line.fill(Cell{});
    }
    return;
  }
  if (final == 'm') {
    ApplyGraphicRendition(values, colours_);
    return;
  }
  if (final == 'b') {
    const std::string glyph = lastGlyph_;
    for (int k = 0; k < ValueOr(values, 0, 1); ++k) Put(glyph);
    return;  // Put has settled the wrap
  }
  if (MoveCursor(final, values) || EraseOrShift(final, values) || ScrollLines(final, values)) wrapPending_ = false;
}

bool TerminalScreen::MoveCursor(char final, const std::vector<int>& values) {
  const int n = ValueOr(values, 0, 1);
  switch (final) {
    case 'A': row_ = std::max(0, row_ - n); return true;
    case 'B': row_ = std::min(kRows - 1, row_ + n); return true;
    case 'C': column_ = std::min(kColumns - 1, column_ + n); return true;
    case 'D': column_ = std::max(0, column_ - n); return true;
    case 'G': column_ = std::min(kColumns, n) - 1; return true;
    case 'd': row_ = std::min(kRows, n) - 1; return true;
    case 'H':
    case 'f':
      row_ = std::min(kRows, ValueOr(values, 0, 1)) - 1;
      column_ = std::min(kColumns, ValueOr(values, 1, 1)) - 1;
      return true;
    default: return false;
  }
}

bool TerminalScreen::EraseOrShift(char final, const std::vector<int>& values) {
  const Cell blank{" ", ((colours_.background + 1) * 2L)};
  const int n = ValueOr(values, 0, 1);
  auto& line = cells_[row_];
  switch (final) {
    case 'J': {
      const int from = values[0] == 0 ? row_ + 1 : 0;
      const int to = values[0] == 1 ? row_ : kRows;
      for (int r = from; r < to; ++r) cells_[r].fill(blank);
      if (values[0] != 2) Control('K', values, false);
      return true;
    }
    case 'K': {
      const int from = values[0] == 0 ? column_ : 0;
      const int to = values[0] == 1 ? column_ + 1 : kColumns;
      std::fill(line.begin() + from, line.begin() + to, blank);
      return true;
    }
    case 'X': std::fill(line.begin() + column_, line.begin() + std::min(kColumns, column_ + n), blank); return true;
    case '@':
      for (int c = kColumns - 1; c >= column_; --c) line[c] = c - n >= column_ ? line[c - n] : blank;
      return true;
    case 'P':
      for (int c = column_; c < kColumns; ++c) line[c] = c + n < kColumns ? line[c + n] : blank;
      return true;
    default: return false;
  }
}

bool TerminalScreen::ScrollLines(char final, const std::vector<int>& values) {
  const int n = ValueOr(values, 0, 1);
  switch (final) {
    case 'L':
      if (row_ >= top_ && row_ <= bottom_) Scroll(row_, bottom_, -n);
      return true;
    case 'M':
      if (row_ >= top_ && row_ <= bottom_) Scroll(row_, bottom_, n);
      return true;
    case 'S': Scroll(top_, bottom_, n); return true;
    case 'T': Scroll(top_, bottom_, -n); return true;
    case 'r':
      top_ = ValueOr(values, 0, 1) - 1;
      bottom_ = std::min(kRows, ValueOr(values, 1, kRows)) - 1;
      row_ = column_ = 0;
      return true;
    default: return false;
  }
}

std::string TerminalScreen::RowText(int row) const {
  std::string text;
  for (const Cell& cell : cells_[row]) text += cell.glyph;
  return text;
}

bool TerminalScreen::Find(const std::string& text, int& row, int& column) const {
  for (int r = 0; r < kRows; ++r) {
    const std::string line = RowText(r);
    const std::size_t at = line.find(text);
    if (at == std::string::npos) continue;
    std::size_t offset = 0;
    int c = 0;
    while (offset < at) offset += cells_[r][c++].glyph.size();
    row = r;
    column = c;
    return true;
  }
  return false;
}

bool TerminalScreen::Shows(const std::string& text) const {
  int row = 0, column = 0;
  return Find(text, row, column);
}

long TerminalScreen::LookOf(const std::string& text) const {
  int row = 0, column = 0;
  return Find(text, row, column) ? cells_[row][column].look : -1;
}

std::string TerminalScreen::Text() const {
  std::string text;
  for (int r = 0; r < kRows; ++r) text += RowText(r) + "\n";
  return text;
}
