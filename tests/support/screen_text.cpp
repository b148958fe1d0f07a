#include "screen_text.h"

#include "numtext/cp437_text.h"

std::string ScreenText(const Screen& screen, int firstRow, int lastRow, int firstColumn, int lastColumn) {
  std::string out;
  for (int row = firstRow; row <= lastRow; ++row) {
    if (row != firstRow) out.push_back('\n');
    const std::string bytes = RowText(screen, row);
    if (bytes.empty()) continue;
    out += Cp437ToUtf8(bytes.substr(firstColumn - 1, lastColumn - firstColumn + 1));
  }
  return out;
}

std::string ScreenRow(const Screen& screen, int row) { return ScreenText(screen, row, row); }

std::string AttributeText(const Screen& screen, const AttributeLegend& legend, int firstRow, int lastRow,
                          int firstColumn, int lastColumn) {
  std::string out;
  for (int row = firstRow; row <= lastRow; ++row) {
    if (row != firstRow) out.push_back('\n');
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const auto found = legend.find(screen.cells[row - 1][column - 1].attribute);
      out.push_back(found == legend.end() ? '?' : found->second);
    }
  }
  return out;
}
